#include "src/save/SaveUtility.h"

#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace SaveSensitive {
namespace {

namespace fs = std::filesystem;

constexpr const char* k_fieldNames[] = {"DiamondAmount", "Progression", "MetaShopProgression"};
constexpr int k_maxAsideFiles = 1000;

std::string ErrnoText() { return std::strerror(errno); }

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    auto result = file;
    result += suffix;
    return result;
}

// Writes every byte and forces them to the disk before the rename makes them the save.
bool WriteDurably(const fs::path& path, std::span<const uint8_t> bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = fmt::format("cannot create {}: {}", path.string(), ErrnoText());
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = fmt::format("cannot write {}: {}", path.string(), n == 0 ? "nothing was written" : ErrnoText());
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = fmt::format("cannot flush {}: {}", path.string(), ErrnoText());
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = fmt::format("cannot close {}: {}", path.string(), ErrnoText());
        return false;
    }
    return true;
}

// Makes a rename durable; without it a power cut can bring the old name back.
bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

const char* Describe(const nlohmann::json& value) {
    if (value.is_number_integer()) return "an integer outside the 32-bit range";
    if (value.is_number_float()) return "a number with a fraction or an exponent";
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "a boolean";
    if (value.is_null()) return "null";
    if (value.is_array()) return "an array";
    return "an object";
}

std::optional<int32_t> AsInt32(const nlohmann::json& value) {
    constexpr auto max = std::numeric_limits<int32_t>::max();
    constexpr auto min = std::numeric_limits<int32_t>::min();
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v <= static_cast<uint64_t>(max)) return static_cast<int32_t>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v >= min && v <= max) return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

}  // namespace

fs::path SaveUtility::Path() { return engine::DataFolder::Path() / k_fileName; }

fs::path SaveUtility::TempPath() { return WithSuffix(Path(), ".tmp"); }

bool SaveUtility::Write(std::span<const uint8_t> bytes) {
    const fs::path target = Path();
    const fs::path temp = WithSuffix(target, ".tmp");
    std::string error;
    if (!WriteDurably(temp, bytes, error)) {
        ::unlink(temp.c_str());
        engine::Log::Error("cannot save {}: {}", target.string(), error);
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string reason = ErrnoText();
        ::unlink(temp.c_str());
        engine::Log::Error("cannot save {}: cannot replace it ({})", target.string(), reason);
        return false;
    }
    if (!SyncFolder(target.parent_path()))
        engine::Log::Warning("{}: saved, but the folder could not be flushed ({})", target.string(), ErrnoText());
    return true;
}

std::optional<Bytes> SaveUtility::Read() {
    const fs::path path = Path();
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (status.type() != fs::file_type::regular) {
        engine::Log::Error("{}: cannot be read: {}", path.string(), ec ? ec.message() : "not a regular file");
        return std::nullopt;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > k_maxFileSize) {
        engine::Log::Error("{}: cannot be read: {}", path.string(),
                           ec ? ec.message() : fmt::format("{} bytes is far too large for a save", size));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    Bytes bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad()) {
        engine::Log::Error("{}: cannot be read", path.string());
        return std::nullopt;
    }
    return bytes;
}

bool SaveUtility::MoveAside() {
    const fs::path target = Path();
    std::error_code ec;
    if (fs::symlink_status(target, ec).type() == fs::file_type::not_found) return true;
    for (int n = 1; n <= k_maxAsideFiles; ++n) {
        const fs::path aside = WithSuffix(target, fmt::format(".unreadable-{}", n));
        if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
        if (::rename(target.c_str(), aside.c_str()) != 0) {
            engine::Log::Error("{}: cannot keep the unreadable save as {}: {}", target.string(), aside.filename().string(),
                               ErrnoText());
            return false;
        }
        SyncFolder(target.parent_path());
        engine::Log::Warning("{}: the unreadable save was kept as {}", target.string(), aside.filename().string());
        return true;
    }
    engine::Log::Error("{}: cannot keep the unreadable save: {} earlier ones are already kept", target.string(),
                       k_maxAsideFiles);
    return false;
}

std::string SaveUtility::Encode(const SaveValues& values) {
    return fmt::format(R"({{"{}":{},"{}":{},"{}":{}}})", k_fieldNames[0], values.DiamondAmount, k_fieldNames[1],
                       values.Progression, k_fieldNames[2], values.MetaShopProgression);
}

LoadResult SaveUtility::Decode(std::string_view plainText) {
    // The parser checks UTF-8 as it goes and skips a leading byte-order mark.
    const auto document = nlohmann::json::parse(plainText.begin(), plainText.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Error("{}: the decrypted save is {}; playing on from an empty record", k_fileName,
                           document.is_discarded() ? "not valid UTF-8 JSON" : "not a JSON object");
        return {{}, LoadStatus::Unreadable};
    }

    LoadResult result{{}, LoadStatus::Ok};
    int32_t* fields[] = {&result.Values.DiamondAmount, &result.Values.Progression, &result.Values.MetaShopProgression};
    for (size_t i = 0; i < std::size(fields); ++i) {
        const auto it = document.find(k_fieldNames[i]);
        if (it == document.end()) continue;
        if (const auto value = AsInt32(*it)) {
            *fields[i] = *value;
        } else {
            engine::Log::Warning("{}: \"{}\" is {}, not a 32-bit integer; it reads as 0", k_fileName, k_fieldNames[i],
                                 Describe(*it));
            result.Status = LoadStatus::NeedsKeepAside;
        }
    }
    return result;
}

LoadResult SaveUtility::Load(const AesKey& key) {
    try {
        std::error_code ec;
        if (fs::status(Path(), ec).type() == fs::file_type::not_found) return {{}, LoadStatus::Missing};
        const auto bytes = Read();
        if (!bytes) return {{}, LoadStatus::Unreadable};
        std::string fault;
        const auto plainText = EncryptionUtility::Decrypt(*bytes, key, &fault);
        if (!plainText) {
            engine::Log::Error("{}: unreadable save ({}); playing on from an empty record", Path().string(), fault);
            return {{}, LoadStatus::Unreadable};
        }
        return Decode(*plainText);
    } catch (const std::exception& e) {
        engine::Log::Error("{}: unreadable save ({}); playing on from an empty record", k_fileName, e.what());
        return {{}, LoadStatus::Unreadable};
    }
}

bool SaveUtility::Save(const SaveValues& values, const AesKey& key) {
    try {
        const auto bytes = EncryptionUtility::Encrypt(Encode(values), key);
        return bytes && Write(*bytes);
    } catch (const std::exception& e) {
        engine::Log::Error("cannot save {}: {}", k_fileName, e.what());
        return false;
    }
}

}  // namespace SaveSensitive
