/*
 * Reads the stream header of an MP3, FLAC or WAV file and prints every field that the reader fills
 * in. headerJson converts the record into ordered JSON so that keys keep their insertion order,
 * with MPEG, FLAC and WAV sub-records all present whatever the format. JSON output puts "result"
 * before these fields; text output prints one "key: value" line each, with nested records
 * indented. The exit code follows the reader's success, and the fields are printed even when the
 * read fails.
 */
#include "cli/stream_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "media/mediainfo_unit.h"

namespace pkctl {

namespace {

using nlohmann::ordered_json;

const char* formatName(pk::RHeaderInfFormat format) {
    switch (format) {
        case pk::HIF_MPEG:
            return "HIF_MPEG";
        case pk::HIF_FLAC:
            return "HIF_FLAC";
        case pk::HIF_WAV:
            return "HIF_WAV";
        // Any other value, including an unrecognised format, prints as HIF_UNKNOWN.
        default:
            return "HIF_UNKNOWN";
    }
}

// Two uppercase hex digits per byte, e.g. {0x0A, 0xFF} gives "0AFF".
template <size_t N>
std::string hexBytes(const std::array<uint8_t, N>& bytes) {
    std::string out;
    // Room for two digits plus the terminating null that snprintf writes.
    char two[3];
    for (uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02X", b);
        out += two;
    }
    return out;
}

ordered_json mpegJson(const pk::RHeaderInfMpeg& m) {
    return {{"headerposfirst", m.headerposfirst},
            {"headerbuffirst", hexBytes(m.headerbuffirst)},
            {"headerbuflastread", hexBytes(m.headerbuflastread)},
            {"headerreadcount", m.headerreadcount},
            {"framegr", m.framegr},
            {"framezeit", m.framezeit},
            {"vers", m.vers},
            {"layer", m.layer},
            {"prot", m.prot},
            {"bitrate", m.bitrate},
            {"samplingrate", m.samplingrate},
            {"padding", m.padding},
            {"privatebit", m.privatebit},
            {"channels", m.channels},
            {"channelmode", m.channelmode},
            {"modeextension", m.modeextension},
            {"copyright", m.copyright},
            {"original", m.original},
            {"emphasis", m.emphasis}};
}

ordered_json flacJson(const pk::RHeaderInfFLAC& f) {
    return {{"datapos", f.datapos},
            {"minBlockSize", f.minBlockSize},
            {"maxBlockSize", f.maxBlockSize},
            {"minFrameSize", f.minFrameSize},
            {"maxFrameSize", f.maxFrameSize},
            {"samlingRate", f.samlingRate},
            {"channels", f.channels},
            {"bitsPerSample", f.bitsPerSample},
            {"totalNumberOfSamples", f.totalNumberOfSamples},
            {"md5AudioData", hexBytes(f.md5AudioData)}};
}

ordered_json wavJson(const pk::RHeaderInfWav& w) {
    const pk::TWaveFormatEx& f = w.WaveFormatEx;
    ordered_json format = {{"wFormatTag", f.wFormatTag},
                           {"nChannels", f.nChannels},
                           {"nSamplesPerSec", f.nSamplesPerSec},
                           {"nAvgBytesPerSec", f.nAvgBytesPerSec},
                           {"nBlockAlign", f.nBlockAlign},
                           {"wBitsPerSample", f.wBitsPerSample},
                           {"cbSize", f.cbSize}};
    // The WAVEFORMATEX fields form their own nested object under "WaveFormatEx".
    return {{"datapos", w.datapos}, {"WaveFormatEx", format}};
}

ordered_json headerJson(const pk::RHeaderinf& h) {
    return {{"Format", formatName(h.Format)},
            {"FormatReadOk", h.FormatReadOk},
            {"TimeSec", h.TimeSec},
            {"isScan", h.isScan},
            {"isVBR", h.isVBR},
            {"Mpeg", mpegJson(h.Mpeg)},
            {"Flac", flacJson(h.Flac)},
            {"Wav", wavJson(h.Wav)}};
}

// One "name: value" line per field, nested records indented.
void printText(const ordered_json& node, const std::string& indent) {
    // Recurses for objects with two more spaces of indentation; strings print unquoted, and other
    // values print in their JSON form.
    for (const auto& [key, value] : node.items()) {
        if (value.is_object()) {
            std::cout << indent << key << ":\n";
            printText(value, indent + "  ");
        } else {
            std::cout << indent << key << ": "
                      << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
        }
    }
}

struct StreamArgs {
    std::string file;
    bool scan = false;
    bool json = false;
};

int runStream(const StreamArgs& args) {
    std::error_code ec;
    // The error_code overload returns false instead of throwing, so unreadable paths and folders
    // also end here with exit code 1.
    if (!std::filesystem::is_regular_file(args.file, ec)) {
        std::cerr << "Datei nicht gefunden: " << args.file << "\n";
        return 1;
    }
    pk::RHeaderinf info;
    // --scan asks the reader to go through all frames instead of stopping at the first header.
    bool ok = pk::TMediaInfo::ReadFrameHeader(args.file, args.scan, false, {}, info);
    ordered_json out = headerJson(info);
    if (args.json) {
        ordered_json doc = {{"result", ok}};
        // update appends the header fields after "result", and ordered_json keeps that order in
        // the output.
        doc.update(out);
        std::cout << doc.dump(2) << "\n";
    } else {
        std::cout << "result: " << (ok ? "true" : "false") << "\n";
        printText(out, "");
    }
    if (!ok)
        std::cerr << "Stream-Analyse fehlgeschlagen: " << args.file << "\n";
    return ok ? 0 : 1;
}

}  // namespace

void addStreamCommands(CLI::App& app, GlobalOptions&, int& exitCode) {
    auto args = std::make_shared<StreamArgs>();
    auto* cmd = app.add_subcommand("stream", "Stream-Eigenschaften einer Datei ausgeben");
    cmd->add_option("FILE", args->file, "MP3-, FLAC- oder WAV-Datei")->required();
    cmd->add_flag("--scan", args->scan, "alle Frames lesen");
    cmd->add_flag("--json", args->json, "Ausgabe als JSON");
    cmd->callback([args, &exitCode] { exitCode = runStream(*args); });
}

}  // namespace pkctl
