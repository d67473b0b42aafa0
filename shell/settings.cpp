/*
 * Fills a Settings from a JSON file of defaults and an optional second file. One table ties each
 * JSON name to its member, its check and the words for the error, so apply() and loadSettings()
 * work from the same list. Both files go through apply() in turn, the later value winning, and the
 * search for missing keys comes after them.
 */
#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "shell/json.h"

namespace zel {
namespace {

bool isServerRoot(std::string_view value) {
    const std::size_t host = value.starts_with("http://") ? 7 : value.starts_with("https://") ? 8 : 0;
    return host != 0 && value.size() > host && value[host] != '/' && value.find_first_of(" \t\r\n?#") == value.npos;
}

template <std::size_t Count>
bool isDigits(std::string_view value) {
    return value.size() == Count && value.find_first_not_of("0123456789") == value.npos;
}

// A permutation has each of the 63 symbols exactly once, so a position found in gKeyList exists in
// the three tables too, and no two symbols share a substitute.
bool isAlphabet(std::string_view value) {
    constexpr std::string_view kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
    return std::is_permutation(value.begin(), value.end(), kSymbols.begin(), kSymbols.end());
}

// A new setting needs an entry in kKeys, or apply() rejects its name.
struct Key {
    const char* name;
    std::string Settings::*member;
    bool (*valid)(std::string_view);
    const char* expected;
};

constexpr const char* kRoot = "an address such as \"http://example.org:8650\"";
constexpr const char* kAlphabet = "a text of the 52 letters, the 10 digits and \"-\", each once";
constexpr std::array kKeys{
    Key{"licenceServer", &Settings::licenceServer, isServerRoot, kRoot},
    Key{"portalServer", &Settings::portalServer, isServerRoot, kRoot},
    Key{"helpServer", &Settings::helpServer, isServerRoot, kRoot},
    Key{"fallbackAccessCode", &Settings::fallbackAccessCode, isDigits<11>, "a text of 11 digits"},
    Key{"defaultRequestCode", &Settings::defaultRequestCode, isDigits<6>, "a text of 6 digits"},
    Key{"gKeyList", &Settings::gKeyList, isAlphabet, kAlphabet},
    Key{"gValueList1", &Settings::gValueList1, isAlphabet, kAlphabet},
    Key{"gValueList2", &Settings::gValueList2, isAlphabet, kAlphabet},
    Key{"gValueList3", &Settings::gValueList3, isAlphabet, kAlphabet},
};

void apply(const Files& files, const Path& file, Settings& settings) {
    const auto text = files.read(file);
    if (!text) throw SettingsError(file.string() + ": " + Files::reason());
    const auto values = decodeJSON(*text);
    if (!values || !values->is_object()) throw SettingsError(file.string() + ": not a JSON object");

    for (const auto& item : values->items()) {
        const std::string& name = item.key();
        const auto key = std::find_if(kKeys.begin(), kKeys.end(), [&](const Key& k) { return name == k.name; });
        if (key == kKeys.end()) throw SettingsError(file.string() + ": " + name + " is not a setting");
        if (!item.value().is_string() || !key->valid(textField(*values, name))) {
            throw SettingsError(file.string() + ": " + name + " must be " + key->expected);
        }
        // The URL methods of Settings add their own slash, so a root loses those at its end. The
        // other checks admit no slash, so the loop below alters roots alone.
        std::string& value = settings.*key->member;
        value = textField(*values, name);
        while (value.ends_with('/')) value.pop_back();
    }
}

}  // namespace

Settings loadSettings(const Files& files, const Path& defaultsFile, const Path& overrideFile) {
    Settings settings;
    apply(files, defaultsFile, settings);
    if (files.exists(overrideFile)) apply(files, overrideFile, settings);
    // The checks refuse an empty value, so an empty member means that neither file set it.
    for (const Key& key : kKeys) {
        if ((settings.*key.member).empty())
            throw SettingsError(defaultsFile.string() + ": " + key.name + " is missing");
    }
    return settings;
}

}  // namespace zel
