#pragma once

#include <string>
#include <vector>

class ContentLibrary;
class ManagerBuilding;

// The shelter's fights: the attack manager with its enemy stats and the point where raiders come
// in and everyone leaves, the enemy and room combat templates, and the controllers the grid gives
// every new room.
namespace MainGameCombat {

// The problems of the attack tables (enemy stats, animal attacks, attack settings), one line
// each naming the file, row and column, checked at start-up before any scene.
std::vector<std::string> ContentProblems(const ContentLibrary& content);

// The attack manager with its two schedulers, their points and tables.
void Build(const ContentLibrary& content, ManagerBuilding& building);

// Starts an attack of count enemies of a kind ("Rat1" ... "Policeman4") on the room such enemies
// go for, as the debug command "attack KIND [COUNT]" does. False, with a log line saying why, when
// no attack can start.
bool StartAttack(const std::string& kind, int count);
// The script command: words[0] is "attack".
void RunCommand(const std::vector<std::string>& words);

}  // namespace MainGameCombat
