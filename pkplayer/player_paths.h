#pragma once
// pkplayer plays local files only. Nothing a user names may reach libmpv as a URL, a protocol
// ("ytdl:", "av://", "lavf://", ...) or an option.
#include <string>
#include <string_view>

namespace pkplayer {

// A scheme of two or more letters followed by ':' (not ": ", which starts many titles).
bool looksLikeUrl(std::string_view text);

// The form handed to libmpv: absolute paths as they are, anything else behind "./".
std::string mpvFileArgument(std::string_view path);

// `path` made absolute against `cwd` (a second instance hands files to the first one).
std::string absolutePath(std::string_view path, std::string_view cwd);

}  // namespace pkplayer
