/*
 * Registers the "tags" command group with the subcommands show, set and kill on a CLI11 app. Each
 * subcommand binds its options into heap-held storage that its callback captures, and the callback
 * does the work and sets the shared exit code. show loads the file through both TSimpleTag (ID3v1)
 * and TAdvancedTag (the rich tag) and builds one ordered JSON document, which it prints either as
 * JSON or as indented text read back from that same document. set and kill ask each tag class's
 * tagsupport whether the file type can be written, handle the rich tag first and then ID3v1, and
 * report every failure through fail.
 */
#include "cli/tags_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "media/tag_advanced_unit.h"
#include "media/tag_simple_unit.h"
#include "media/tag_toolbox_unit.h"

namespace pkctl {

namespace {

using nlohmann::ordered_json;

namespace msg {
// User texts for stderr and the help output; the ones ending in ": " get the file name appended by
// fail.
constexpr const char* kShow = "Tags einer Datei anzeigen";
constexpr const char* kSet = "Tags einer Datei setzen";
constexpr const char* kKill = "Tags einer Datei entfernen";
constexpr const char* kWriteUnsupported = "Schreiben wird für diese Datei nicht unterstützt";
constexpr const char* kBadRating = "Bewertung muss zwischen 0 und 5 liegen";
constexpr const char* kBadCover = "Bild konnte nicht gelesen werden: ";
constexpr const char* kBadCoverType = "Bildtyp muss zwischen 0 und 20 liegen";
constexpr const char* kReadFailed = "Tags konnten nicht gelesen werden: ";
constexpr const char* kWriteFailed = "Tags konnten nicht geschrieben werden: ";
}  // namespace msg

// Indexed by the numeric value of pk::RTagtyp, so the order of the entries must follow that enum's
// values.
constexpr std::array<const char*, 8> kKindNames = {"tt_unsupported", "tt_id3v1", "tt_id3v2",
                                                   "tt_vorbis",      "tt_flac",  "tt_wma",
                                                   "tt_midi",        "tt_wav"};

const char* kindName(pk::RTagtyp kind) {
    // A kind outside the table falls back to entry 0; for example, kind 9 prints "tt_unsupported".
    return kind < kKindNames.size() ? kKindNames[kind] : kKindNames[0];
}

// The options of "tags set"; unset options leave the field as it is.
struct SetOptions {
    std::string file;
    // An empty optional means the option was not given, so `--title ""` still sets an empty title
    // while leaving out --title keeps the old one.
    std::optional<std::string> Title, Artist, Album, Year, genre, Track, comment, v_groups;
    std::optional<int> v_rating;
    // An empty string means no cover is added.
    std::string cover;
    // savetofile gets the inverse of this flag, so by default texts are written as Unicode.
    bool ansi = false;
};

// Only reports the error and sets the exit code to 1; the caller decides whether to go on, and
// later successes never reset the code.
void fail(int& exitCode, const std::string& text) {
    std::cerr << text << "\n";
    exitCode = 1;
}

// A tag class's error text, or `fallback` + the file when it left none.
void fail(int& exitCode, const std::string& error, const char* fallback, const std::string& file) {
    fail(exitCode, error.empty() ? fallback + file : error);
}

// ---- show ----

ordered_json kindJson(pk::RTagtyp kind, uint8_t version, int32_t size, bool present) {
    // Shared by the rich and the simple tag so that both carry the same key names; printText skips
    // fields by these names.
    return {{"tagTyp", kindName(kind)},
            {"tagVers", version},
            {"tagSize", size},
            {"tagPresent", present},
            {"tagKind", pk::tagtypetext(kind, version, size)}};
}

ordered_json simpleJson(const pk::TSimpleTag& tag) {
    const pk::RSimpleTags& t = tag.supportedtags();
    ordered_json j = {{"Track", t.Track},    {"Title", t.Title}, {"Artist", t.Artist},
                      {"Album", t.Album},    {"Year", t.Year},   {"genre", t.genre},
                      {"comment", t.comment}};
    // ordered_json keeps insertion order, so the kind keys follow the text fields, and printFields
    // shows them in that order.
    j.update(kindJson(tag.tagTyp(), tag.tagVers(), tag.tagSize(), tag.tagPresent()));
    j["error"] = tag.error();
    return j;
}

ordered_json fieldsJson(const pk::RAdvancedTags& t) {
    return {{"Track", t.Track},
            {"Title", t.Title},
            {"Artist", t.Artist},
            {"Album", t.Album},
            {"Year", t.Year},
            {"genre", t.genre},
            {"comment", t.comment},
            {"orgartist", t.orgartist},
            {"composer", t.composer},
            {"url", t.url},
            {"copyright", t.copyright},
            {"encoder", t.encoder},
            {"bpm", t.bpm},
            {"v_groups", t.v_groups},
            {"v_rating", t.v_rating},
            {"v_synchpos", t.v_synchpos}};
}

// One entry per cover, in list order. Width and height are added only when GetNewCoverInstance
// returns an object for that index.
ordered_json coversJson(const pk::TAdvancedTag& tag) {
    ordered_json list = ordered_json::array();
    for (size_t i = 0; i < tag.Covers().size(); ++i) {
        const pk::RCover& c = tag.Covers()[i];
        ordered_json j = {{"CoverType", c.CoverType},
                          {"CoverTypeText", c.CoverTypeText},
                          {"CoverMime", c.CoverMime},
                          {"size", c.CoverStream.size()}};
        if (auto graphic = tag.GetNewCoverInstance(int32_t(i))) {
            j["width"] = graphic->width();
            j["height"] = graphic->height();
        }
        list.push_back(j);
    }
    return list;
}

ordered_json moreTagsJson(const pk::RAdvancedRawTags& frames) {
    ordered_json list = ordered_json::array();
    for (const pk::RAdvancedRawTag& f : frames) {
        // Frame types are named through the same table as the tag kinds.
        list.push_back({{"frametype", kindName(f.frametype)},
                        {"framename", f.framename},
                        {"framewertString", f.framewertString},
                        {"size", f.framewertraw.size()},
                        {"frameiscompressedorencryped", f.frameiscompressedorencryped}});
    }
    return list;
}

ordered_json showJson(const std::string& file, const pk::TSimpleTag& simple,
                      const pk::TAdvancedTag& rich) {
    // The top-level key order is file, the kind keys, error, the rich fields, covers, moretags and
    // simple; printText depends on these names.
    ordered_json j = {{"file", file}};
    j.update(kindJson(rich.TagTyp(), rich.TagVers(), rich.TagSize(), rich.TagPresent()));
    j["error"] = rich.Error();
    j.update(fieldsJson(rich.supportedtags()));
    j["covers"] = coversJson(rich);
    j["moretags"] = moreTagsJson(rich.moretags());
    j["simple"] = simpleJson(simple);
    return j;
}

// Strings print as they are and other values as compact JSON, with invalid UTF-8 replaced. An
// empty string is left out, so unset fields vanish, while a number such as 0 still prints.
void printFields(const ordered_json& j, const std::vector<std::string>& skip) {
    for (const auto& [key, value] : j.items()) {
        if (std::find(skip.begin(), skip.end(), key) != skip.end())
            continue;
        std::string text = value.is_string()
                               ? value.get<std::string>()
                               : value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        if (!text.empty())
            std::cout << "  " << key << ": " << text << "\n";
    }
}

void printText(const ordered_json& j) {
    std::cout << j["file"].get<std::string>() << "\n";
    std::cout << "ID3v1: " << j["simple"]["tagKind"].get<std::string>() << "\n";
    // tagPresent and error are not in the skip list, so they are printed for the ID3v1 tag too.
    printFields(j["simple"], {"tagTyp", "tagVers", "tagSize", "tagKind"});
    std::cout << "Tag: " << j["tagKind"].get<std::string>() << "\n";
    // The skipped keys are either printed as headings, shown by the loops below or belong to the
    // simple section above.
    printFields(
        j, {"file", "tagTyp", "tagVers", "tagSize", "tagKind", "covers", "moretags", "simple"});
    for (const auto& c : j["covers"]) {
        std::cout << "  Bild: " << c["CoverType"].get<int>() << " ("
                  << c["CoverTypeText"].get<std::string>() << ") "
                  << c["CoverMime"].get<std::string>() << " " << c["size"].get<size_t>()
                  << " Bytes\n";
    }
    for (const auto& f : j["moretags"]) {
        std::cout << "  Frame " << f["framename"].get<std::string>() << ": "
                  << f["framewertString"].get<std::string>() << "\n";
    }
}

// Both tags are always loaded. Output is skipped only when both loads fail and the file does not
// exist; otherwise whatever loaded is printed, and each failed load is reported afterwards.
void runShow(const std::string& file, bool json, int& exitCode) {
    pk::TSimpleTag simple;
    pk::TAdvancedTag rich;
    bool simpleOk = simple.loadfromfile(file);
    bool richOk = rich.loadfromfile(file, true);
    // For example, a missing file prints only the read error, while an existing file with a broken
    // tag still prints its JSON and then exits with 1.
    if (!simpleOk && !richOk && !std::filesystem::exists(file))
        return fail(exitCode, rich.Error(), msg::kReadFailed, file);
    ordered_json j = showJson(file, simple, rich);
    if (json) {
        std::cout << j.dump(2, ' ', false, ordered_json::error_handler_t::replace) << "\n";
    } else {
        printText(j);
    }
    // Set before the checks below so that any failed load overrides it.
    exitCode = 0;
    if (!simpleOk)
        fail(exitCode, simple.error(), msg::kReadFailed, file);
    if (!richOk)
        fail(exitCode, rich.Error(), msg::kReadFailed, file);
}

// ---- set ----

template <typename Record>
void applyText(const SetOptions& o, Record& t) {
    // The pair type is deduced from the first element, so every pair must have the same option and
    // field pointer types.
    for (auto [value, field] : {std::pair{&o.Title, &t.Title},
                                {&o.Artist, &t.Artist},
                                {&o.Album, &t.Album},
                                {&o.Year, &t.Year},
                                {&o.genre, &t.genre},
                                {&o.Track, &t.Track},
                                {&o.comment, &t.comment}}) {
        // Only options that were given overwrite a field.
        if (*value)
            *field = **value;
    }
}

// "FILE" or "FILE:TYPE" (a type is only taken when the text after the last ":" is a number).
bool addCover(pk::TAdvancedTag& tag, const std::string& spec, int& exitCode) {
    // Examples: "a.png:3" gives file "a.png" and type 3. "a.png:" and "dir:x.png" have no
    // digits-only tail and are taken whole as the file with type lastcovertype.
    std::string file = spec;
    int type = pk::lastcovertype;
    size_t colon = spec.rfind(':');
    if (colon != std::string::npos && colon + 1 < spec.size() &&
        spec.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
        file = spec.substr(0, colon);
        // More than three digits become 99, which the range check rejects; this keeps stoi from
        // overflowing. For "a.png:12345" the tail length is 6 > 4, so the type is 99. For
        // "a.png:123" it is 4, so stoi parses 123.
        type = spec.size() - colon > 4 ? 99 : std::stoi(spec.substr(colon + 1));
    }
    if (type > 20)
        return fail(exitCode, msg::kBadCoverType), false;
    pk::RCovers& covers = tag.Covers();
    // Covers of the same type are dropped first, so at most one picture per type comes from this
    // option. If the new picture cannot be read, the tag is never saved and the file keeps its old
    // covers.
    std::erase_if(covers, [type](const pk::RCover& c) { return c.CoverType == type; });
    if (!tag.SetCoverFromFile(file, uint8_t(type)))
        return fail(exitCode, msg::kBadCover + file), false;
    return true;
}

// Loads the rich tag, applies the given options and writes it back. A save failure with no error
// text is reported as unsupported writing.
bool saveRich(const SetOptions& o, int& exitCode) {
    pk::TAdvancedTag rich;
    if (!rich.loadfromfile(o.file, true))
        return fail(exitCode, rich.Error(), msg::kReadFailed, o.file), false;
    applyText(o, rich.Tags());
    // Groups and rating exist only in the rich record, so they are set here and not in applyText.
    if (o.v_groups)
        rich.Tags().v_groups = *o.v_groups;
    if (o.v_rating)
        rich.Tags().v_rating = *o.v_rating;
    // addCover has already reported its error.
    if (!o.cover.empty() && !addCover(rich, o.cover, exitCode))
        return false;
    if (rich.savetofile(o.file, nullptr, !o.ansi))
        return true;
    fail(exitCode, rich.Error().empty() ? msg::kWriteUnsupported : rich.Error());
    return false;
}

// The ID3v1 tag is updated where the file has one, or where it is the only tag that can be
// written.
bool saveSimple(const SetOptions& o, bool richWritten, int& exitCode) {
    // A file type without ID3v1 write support counts as success with nothing to do.
    pk::TSimpleTag simple;
    if (!pk::TSimpleTag::tagsupport(o.file).supportwrite)
        return true;
    if (!simple.loadfromfile(o.file))
        return fail(exitCode, simple.error(), msg::kReadFailed, o.file), false;
    // When the rich tag was written and the file has no ID3v1 tag, none is created. When the rich
    // tag cannot be written, a new ID3v1 tag is written.
    if (!simple.tagPresent() && richWritten)
        return true;
    applyText(o, simple.supportedtags());
    // runSet ignores this result; the exit code carries the failure.
    return simple.savetofile(o.file) ||
           (fail(exitCode, simple.error(), msg::kWriteFailed, o.file), false);
}

// Order: check the rating, check that either tag is writable, save the rich tag, then save ID3v1.
// If the rich save fails, ID3v1 is not touched.
void runSet(const SetOptions& o, int& exitCode) {
    exitCode = 0;
    // For example, --rating 6 stops here before anything is loaded or written.
    if (o.v_rating && (*o.v_rating < 0 || *o.v_rating > 5))
        return fail(exitCode, msg::kBadRating);
    bool richWritable = pk::TAdvancedTag::tagsupport(o.file).supportwrite;
    if (!richWritable && !pk::TSimpleTag::tagsupport(o.file).supportwrite) {
        return fail(exitCode, msg::kWriteUnsupported);
    }
    if (richWritable && !saveRich(o, exitCode))
        return;
    saveSimple(o, richWritable, exitCode);
}

// ---- kill ----

void runKill(const std::string& file, bool onlySimple, bool onlyRich, int& exitCode) {
    exitCode = 0;
    bool both = !onlySimple && !onlyRich;
    if ((onlySimple || both) && pk::TSimpleTag::tagsupport(file).supportwrite) {
        pk::TSimpleTag simple;
        if (!simple.kill(file))
            fail(exitCode, simple.error(), msg::kWriteFailed, file);
    }
    if ((onlyRich || both) && pk::TAdvancedTag::tagsupport(file).supportwrite) {
        pk::TAdvancedTag rich;
        if (!rich.kill(file, nullptr)) {
            fail(exitCode, rich.Error().empty() ? msg::kWriteUnsupported : rich.Error());
        }
    }
}

void addShow(CLI::App& tags, int& exitCode) {
    auto* cmd = tags.add_subcommand("show", msg::kShow);
    // Heap storage outlives this function; CLI11 writes into it during parsing, and the callback
    // reads it afterwards.
    auto file = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    cmd->add_option("FILE", *file, "Mediendatei")->required();
    cmd->add_flag("--json", *json, "Ausgabe als JSON");
    // exitCode is captured by reference, so the caller's int must outlive parsing.
    cmd->callback([file, json, &exitCode] { runShow(*file, *json, exitCode); });
}

void addSet(CLI::App& tags, int& exitCode) {
    auto* cmd = tags.add_subcommand("set", msg::kSet);
    auto o = std::make_shared<SetOptions>();
    cmd->add_option("FILE", o->file, "Mediendatei")->required();
    cmd->add_option("--title", o->Title, "Titel");
    cmd->add_option("--artist", o->Artist, "Interpret");
    cmd->add_option("--album", o->Album, "Album");
    cmd->add_option("--year", o->Year, "Jahr");
    cmd->add_option("--genre", o->genre, "Genre");
    cmd->add_option("--track", o->Track, "Titelnummer");
    cmd->add_option("--comment", o->comment, "Kommentar");
    cmd->add_option("--rating", o->v_rating, "Bewertung 0 bis 5");
    cmd->add_option("--groups", o->v_groups, "Gruppen, getrennt durch /");
    cmd->add_option("--cover", o->cover, "Bilddatei[:Bildtyp]");
    cmd->add_flag("--ansi", o->ansi, "Texte im ANSI-Zeichensatz statt Unicode schreiben");
    cmd->callback([o, &exitCode] { runSet(*o, exitCode); });
}

void addKill(CLI::App& tags, int& exitCode) {
    auto* cmd = tags.add_subcommand("kill", msg::kKill);
    auto file = std::make_shared<std::string>();
    auto onlySimple = std::make_shared<bool>(false);
    auto onlyRich = std::make_shared<bool>(false);
    cmd->add_option("FILE", *file, "Mediendatei")->required();
    auto* simple = cmd->add_flag("--simple", *onlySimple, "nur den ID3v1-Tag");
    // Passing both --simple and --rich is a parse error.
    cmd->add_flag("--rich", *onlyRich, "nur den erweiterten Tag")->excludes(simple);
    cmd->callback([file, onlySimple, onlyRich, &exitCode] {
        runKill(*file, *onlySimple, *onlyRich, exitCode);
    });
}

}  // namespace

void addTagsCommands(CLI::App& app, GlobalOptions& global, int& exitCode) {
    (void)global;
    auto* tags = app.add_subcommand("tags", "Tags von Mediendateien");
    // Exactly one of show, set and kill must follow "tags".
    tags->require_subcommand(1);
    addShow(*tags, exitCode);
    addSet(*tags, exitCode);
    addKill(*tags, exitCode);
}

}  // namespace pkctl
