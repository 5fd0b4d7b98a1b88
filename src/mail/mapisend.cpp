#include "mail/mapisend.h"

#include <windows.h>

#include <vector>

#include "mail/mapilibrary.h"
#include "mail/mapirecords.h"

namespace {

using SendMailFunction = ULONG(WINAPI*)(ULONG_PTR session, ULONG_PTR uiParam, MessageRecord* message,
                                        ULONG flags, ULONG reserved);

constexpr ULONG kRecipientTo = 1;
constexpr ULONG kLogonUi = 1;       // the client may ask the user to log on
constexpr ULONG kShowDialog = 8;    // the client shows its message window
constexpr ULONG kNotInBody = ~0UL;  // the attachment is not placed in the body text

std::string ReadRegistryString(const std::string& key, const std::string& valueName) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
        return {};
    }
    const char* name = valueName.empty() ? nullptr : valueName.c_str();
    std::string value;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(handle, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
        // One byte more than asked: a stored value need not end with its terminating zero.
        std::vector<char> buffer(size + 1, '\0');
        if (RegQueryValueExA(handle, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size) ==
            ERROR_SUCCESS) {
            value = buffer.data();
        }
    }
    RegCloseKey(handle);
    return value;
}

std::optional<std::string> ReadEnvironmentVariable(const std::string& name) {
    std::vector<char> buffer(100, '\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length =
            GetEnvironmentVariableA(name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
                return std::nullopt;
            }
            return std::string();
        }
        if (length < buffer.size()) {
            return std::string(buffer.data(), length);
        }
        // Too small: the length returned is the size needed, terminating zero included.
        buffer.assign(length, '\0');
    }
}

}  // namespace

std::optional<unsigned long> SendThroughDefaultMailClient(const MapiOutgoingMessage& message,
                                                          std::uintptr_t parentWindow) {
    const std::string libraryPath = MapiLibraryPath(ReadRegistryString, ReadEnvironmentVariable);
    if (libraryPath.empty()) {
        return std::nullopt;
    }
    const HMODULE library = LoadLibraryA(libraryPath.c_str());
    if (library == nullptr) {
        return std::nullopt;
    }
    // Through void(*)(), the one function type every other converts to without a warning.
    const auto send = reinterpret_cast<SendMailFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, "MAPISendMail")));
    if (send == nullptr) {
        FreeLibrary(library);
        return std::nullopt;
    }

    // The records point into these copies, which outlive the call.
    std::string subject = message.subject;
    std::string body = message.body;
    std::string address = "SMTP:" + message.address;
    std::string path = message.path;
    std::string fileName = message.fileName;
    RecipientRecord recipient{0, kRecipientTo, nullptr, address.data(), 0, nullptr};
    AttachmentRecord attachment{0, 0, kNotInBody, path.data(), fileName.data(), nullptr};
    MessageRecord mail{0, subject.data(), body.data(), nullptr,    nullptr, nullptr,
                       0, nullptr,        1,           &recipient, 1,       &attachment};
    // No session is passed: the client logs on by itself. The library stays loaded afterwards, as
    // some clients keep working in it after the call has returned.
    return send(0, static_cast<ULONG_PTR>(parentWindow), &mail, kLogonUi | kShowDialog, 0);
}
