#include "framework/save/SaveFile.h"

#include "platform/storage/DataFolder.h"

std::string SaveFile::Path() { return platform::DataFolder::PersistentDataPath() + "Main_Data.data"; }
