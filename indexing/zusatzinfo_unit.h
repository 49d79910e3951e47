#pragma once
// The indexer's reader for one file outside an index build: the file's tags and stream data
// in column-3 form, for the row information of result and playlist rows.
#include <functional>
#include <string>

namespace pk {

// Reads a file's tags and stream data in column-3 form; false when the file cannot be read.
using PcbZusatzinfoLesen = std::function<bool(const std::string& pfad, std::string& meta)>;

// The indexer's reader as such a callback: the file is read as an index build reads it. A cue
// sheet is not read (an index build reads none either) and gives false.
bool zusatzinfoLesen(const std::string& pfad, std::string& meta);

}  // namespace pk
