/*
 * Builds the type descriptions that the writer declares members with and makes its shapes and
 * layouts from. Record and Enum name a game type within kLibrary; the other functions combine
 * these with platform types into lists, arrays, maps and the item types of tuples.
 */
#pragma once

#include <string>

#include "platform/nrbf/Dictionary.h"
#include "platform/nrbf/List.h"
#include "platform/nrbf/Tuple.h"
#include "platform/nrbf/Type.h"

// The declared types of the save's members, as the file names them.
namespace SaveTypes {

namespace nrbf = platform::nrbf;

// The library the game's classes belong to.
inline const std::string kLibrary = "Shelter, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

inline nrbf::Type Record(const std::string& name) { return nrbf::Type::Class(name, kLibrary); }
inline nrbf::Type Enum(const std::string& name) { return nrbf::Type::Enum(name, kLibrary); }
// The plus sign is how the platform writes a type nested in another, here Stats inside People.
inline nrbf::Type Stats() { return Enum("People+Stats"); }
inline nrbf::Type StatsMapType() { return nrbf::Dictionary::TypeOf(Stats(), nrbf::Type::Int32()); }
inline nrbf::Type LearnMapType() { return nrbf::Dictionary::TypeOf(Stats(), nrbf::Type::Single()); }
inline nrbf::Type IntList() { return nrbf::List::TypeOf(nrbf::Type::Int32()); }
inline nrbf::Type IntArray() { return nrbf::Type::ArrayOf(nrbf::Type::Int32()); }
inline nrbf::Type StringList() { return nrbf::List::TypeOf(nrbf::Type::String()); }
inline nrbf::Type ListOf(const std::string& record) { return nrbf::List::TypeOf(Record(record)); }
// These follow the tuple's item order and must match the values SaveGraphWriter::Cyclic passes:
// index, times, start, end.
inline std::vector<nrbf::Type> CyclicItems() {
    return {nrbf::Type::Int32(), nrbf::List::TypeOf(nrbf::Type::Single()), nrbf::Type::Single(), nrbf::Type::Single()};
}
inline std::vector<nrbf::Type> LogLineItems() {
    return {nrbf::Type::Single(), nrbf::Type::Boolean(), nrbf::Type::String()};
}
inline nrbf::Type FiresMap() {
    return nrbf::Dictionary::TypeOf(nrbf::Type::Int32(), Record("DataEventTabaco+DataFirePlaces"));
}

}  // namespace SaveTypes
