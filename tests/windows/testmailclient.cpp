// A stand-in mail client for the Windows tests: its Simple MAPI library records every field the
// program hands to MAPISendMail into the file named by KVAREL_TEST_MAIL_RECORD and returns the result
// code named by KVAREL_TEST_MAIL_RESULT. Plain Win32, as a real client's library is.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "mail/mapirecords.h"

namespace {

std::string Text(const char* text) {
    return text != nullptr ? text : "(null)";
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMail(ULONG_PTR session, ULONG_PTR uiParam, MessageRecord* message, ULONG flags, ULONG reserved) {
    std::string record;
    const auto add = [&record](const char* key, const std::string& value) {
        record += key;
        record += '=';
        record += value;
        record += '\n';
    };
    add("session", std::to_string(session));
    add("parent", uiParam != 0 ? "yes" : "no");
    add("flags", std::to_string(flags));
    add("reserved", std::to_string(reserved));
    if (message != nullptr) {
        add("subject", Text(message->subject));
        add("body", Text(message->noteText));
        add("recipients", std::to_string(message->recipientCount));
        for (ULONG i = 0; i < message->recipientCount && message->recipients != nullptr; ++i) {
            add("recipient.class", std::to_string(message->recipients[i].recipientClass));
            add("recipient.address", Text(message->recipients[i].address));
        }
        add("files", std::to_string(message->fileCount));
        for (ULONG i = 0; i < message->fileCount && message->files != nullptr; ++i) {
            add("file.path", Text(message->files[i].pathName));
            add("file.name", Text(message->files[i].fileName));
            add("file.position", std::to_string(message->files[i].position));
        }
    }
    if (FILE* file = std::fopen(Variable("KVAREL_TEST_MAIL_RECORD").c_str(), "wb")) {
        std::fwrite(record.data(), 1, record.size(), file);
        std::fclose(file);
    }
    return static_cast<ULONG>(std::strtoul(Variable("KVAREL_TEST_MAIL_RESULT").c_str(), nullptr, 10));
}
