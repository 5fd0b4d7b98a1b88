#pragma once

// Plain Win32 without Qt: the records of a Simple MAPI message, field by field in the order the
// library reads them. The program fills them; the tests' stand-in mail client reads them.

#include <windows.h>

struct RecipientRecord {
    ULONG reserved;
    ULONG recipientClass;
    LPSTR name;
    LPSTR address;
    ULONG entryIdSize;
    LPVOID entryId;
};

struct AttachmentRecord {
    ULONG reserved;
    ULONG flags;
    ULONG position;
    LPSTR pathName;
    LPSTR fileName;
    LPVOID fileType;
};

struct MessageRecord {
    ULONG reserved;
    LPSTR subject;
    LPSTR noteText;
    LPSTR messageType;
    LPSTR dateReceived;
    LPSTR conversationId;
    ULONG flags;
    RecipientRecord* originator;
    ULONG recipientCount;
    RecipientRecord* recipients;
    ULONG fileCount;
    AttachmentRecord* files;
};
