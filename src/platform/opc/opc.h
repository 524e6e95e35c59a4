#pragma once

// Office package (OPC) containers: a ZIP file holding parts, their content
// types and the relationships between them. Content types
// ("[Content_Types].xml") and relationship parts ("_rels/*.rels") are kept by
// the container itself: writers register extensions, create parts and add
// relationships; readers find parts and walk relationships. Handles are
// opaque. Part names are UTF-8 and carry no leading "/".
//
// A container belongs to one thread at a time.

#include <cstdint>

extern "C" {

typedef struct OpcContainerRecord opcContainer;
typedef struct OpcPartRecord* opcPart;
typedef struct OpcInputStreamRecord opcContainerInputStream;
typedef struct OpcOutputStreamRecord opcContainerOutputStream;

// A relationship is named by its position among the relationships of its
// source part.
typedef uint32_t opcRelation;
#define OPC_PART_INVALID ((opcPart) nullptr)
#define OPC_RELATION_INVALID ((opcRelation) 0xFFFFFFFFu)

typedef enum {
    OPC_OPEN_READ_ONLY = 0, // read an existing package
    OPC_OPEN_WRITE_ONLY = 1 // write a new package, replacing any file there
} opcContainerOpenMode;

typedef enum {
    OPC_CLOSE_NOW = 0 // finish the package (written containers) and release everything
} opcContainerCloseMode;

typedef enum {
    OPC_COMPRESSIONOPTION_NONE = 0,   // stored
    OPC_COMPRESSIONOPTION_NORMAL = 1, // deflate
    OPC_COMPRESSIONOPTION_MAXIMUM = 2,
    OPC_COMPRESSIONOPTION_FAST = 3,
    OPC_COMPRESSIONOPTION_SUPERFAST = 4
} opcCompressionOption;

// Error codes returned by opcContainerClose and the stream close operations.
#define OPC_ERROR_NONE 0
#define OPC_ERROR_STREAM 1   // a part's bytes could not be stored or read
#define OPC_ERROR_CLOSE 2    // the package file could not be finished
#define OPC_ERROR_ARGUMENT 3 // null or unusable handle

// Reading limits: a part whose inflated size is above the cap, or above
// OPC_RATIO_FREE_SIZE with more than the ratio times its compressed size, is
// refused. Smaller parts may compress as well as they like: repetitive XML
// (thousands of empty paragraphs) legitimately passes 300 to 1.
#define OPC_MAX_PART_SIZE (256ull * 1024 * 1024)
#define OPC_RATIO_FREE_SIZE (32ull * 1024 * 1024)
#define OPC_MAX_COMPRESSION_RATIO 200ull

// 0 when the library is ready. Every successful call is matched by one
// opcFreeLibrary.
int opcInitLibrary(void);
void opcFreeLibrary(void);

// Opens a package file: OPC_OPEN_WRITE_ONLY creates a new package at `path`
// (the file is created at once, so an unwritable place gives null here);
// OPC_OPEN_READ_ONLY reads the whole file and reads it as with
// opcContainerOpenMem. `userContext` and `destName` are unused and may be
// null. Null on failure.
opcContainer* opcContainerOpen(const char* path, opcContainerOpenMode mode, void* userContext,
                               const char* destName);

// Reads a package from the caller's bytes, without copying them; they must
// stay alive and unchanged until the container is closed. Only
// OPC_OPEN_READ_ONLY. Null when the bytes are not a ZIP archive or the archive
// has no readable "[Content_Types].xml".
opcContainer* opcContainerOpenMem(const uint8_t* data, uint32_t length, opcContainerOpenMode mode,
                                  void* userContext);

// Releases the container. A written package is complete on disk when this
// returns OPC_ERROR_NONE; any other value means the file at the path given to
// opcContainerOpen is not a finished package. Streams still open are closed.
int opcContainerClose(opcContainer* container, opcContainerCloseMode mode);

// Default content type of an extension (without the dot, compared without
// regard to case). Returns `extension`, or null on failure.
const char* opcExtensionRegister(opcContainer* container, const char* extension,
                                 const char* contentType);

// Creates a new part in a written container. `contentType` may be null or
// empty: the part then takes the default of its extension. Null when the name
// is not a valid part name, is taken (compared without regard to case) or is
// reserved for the container's own parts.
opcPart opcPartCreate(opcContainer* container, const char* partName, const char* contentType,
                      int flags);

// Finds a part: the exact name first, then the name compared without regard
// to case (and with percent escapes decoded). A non-null `contentType` must
// match too. Null when absent.
opcPart opcPartFind(opcContainer* container, const char* partName, const char* contentType,
                    int flags);

// Name and content type of a part, owned by the container.
const char* opcPartGetName(opcContainer* container, opcPart part);
const char* opcPartGetType(opcContainer* container, opcPart part);

// Writing one part's bytes: one stream per part. The bytes are taken when
// written, so memory does not grow with the size of the package.
opcContainerOutputStream* opcContainerCreateOutputStream(opcContainer* container, opcPart part,
                                                         opcCompressionOption compression);
// Returns the number of bytes taken (all of them, or 0 on failure).
uint32_t opcContainerWriteOutputStream(opcContainerOutputStream* stream, const uint8_t* buffer,
                                       uint32_t length);
int opcContainerCloseOutputStream(opcContainerOutputStream* stream);

// Reading one part. The part's bytes are checked (size limits, CRC, inflate
// errors) before the first byte is handed out, so a corrupt or hostile part
// gives no stream rather than garbage.
opcContainerInputStream* opcContainerOpenInputStream(opcContainer* container, const char* partName);
// Bytes read into `buffer`, 0 at the end.
uint32_t opcContainerReadInputStream(opcContainerInputStream* stream, uint8_t* buffer,
                                     uint32_t capacity);
int opcContainerCloseInputStream(opcContainerInputStream* stream);

// Adds a relationship from `sourcePart` (null: the package itself) in a
// written container. `target` is a part name (written relative to the source
// part's folder), or an absolute URI with a scheme ("https://...", which is
// written as an external target). Ids must be unique per source.
opcRelation opcRelationAdd(opcContainer* container, opcPart sourcePart, const char* id,
                           const char* target, const char* relationType);

// Walks the relationships of `part` (null: the package) in document order;
// OPC_RELATION_INVALID when none is left.
opcRelation opcRelationFirst(opcContainer* container, opcPart part);
opcRelation opcRelationNext(opcContainer* container, opcPart part, opcRelation relation);

// The id split into a prefix and a trailing decimal number ("rId12" -> "rId",
// 12; "rIdStyles" -> "rIdStyles", -1; "7" -> null, 7). Prefix followed by the
// number (when not -1) gives back the id exactly. Any out-parameter may be
// null. False for an unknown relation.
bool opcRelationGetInformation(opcContainer* container, opcPart part, opcRelation relation,
                               const char** idPrefix, int32_t* idNumber, const char** relationType);

// The whole id, and the target as written in the relationship part.
const char* opcRelationGetId(opcContainer* container, opcPart part, opcRelation relation);
const char* opcRelationGetTarget(opcContainer* container, opcPart part, opcRelation relation);

// The target part name resolved against the source part's folder ("./",
// "../", absolute "/..." targets and percent escapes), usable with
// opcPartFind and opcContainerOpenInputStream. Null for external targets,
// targets with a scheme and targets that climb above the package root.
const char* opcRelationGetInternalTarget(opcContainer* container, opcPart part, opcRelation relation);

} // extern "C"
