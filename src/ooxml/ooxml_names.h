/*
 * Holds the identifier strings that tie an Office package together. Namespaces qualify the names
 * inside a part's XML, relationship types say what one part is to another, and content types say
 * what a part's bytes hold. They are compared as plain text and never fetched, so one changed
 * character or letter case makes a part or element unknown to the reading program. A new kind of
 * part normally needs a content type and a relationship type that belong together.
 */
#pragma once

// ECMA-376 (transitional) namespaces, relationship types and content types
// used by the Office writers and readers.
namespace OoxmlNames {

// Namespaces
inline constexpr const char* kNsWordMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Qualifies the id attributes that point from a part's XML to its relationships; listSlides()
// looks them up under it. Most relationship types below are this text with a name added.
inline constexpr const char* kNsRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// For the placement of a drawing in Word text, inline or anchored; the picture itself uses the two
// namespaces below.
inline constexpr const char* kNsWordDrawing = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
// Common to Word, Excel and PowerPoint drawings.
inline constexpr const char* kNsDrawingMain = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* kNsPicture = "http://schemas.openxmlformats.org/drawingml/2006/picture";
// A Word 2010 extension outside ECMA-376, so a program that knows only the standard may not
// understand shapes written under it.
inline constexpr const char* kNsWordShape = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
inline constexpr const char* kNsPresentationMain = "http://schemas.openxmlformats.org/presentationml/2006/main";
inline constexpr const char* kNsSpreadsheetMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// For the anchors that tie a drawing to cells of a sheet.
inline constexpr const char* kNsSpreadsheetDrawing = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
// Serves as the uri that marks a graphic as a table; the table's own elements are in
// kNsDrawingMain.
inline constexpr const char* kNsDrawingTable = "http://schemas.openxmlformats.org/drawingml/2006/table";
// Begins with the package path, not the Office one, because core properties belong to the
// packaging conventions.
inline constexpr const char* kNsCoreProperties = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
// For elements such as title and creator within the core properties part.
inline constexpr const char* kNsDublinCore = "http://purl.org/dc/elements/1.1/";
inline constexpr const char* kNsExtendedProperties = "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";

// Relationship types
inline constexpr const char* kRelOfficeDocument = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// Has the package path as well, unlike the types around it. Built after their pattern it would not
// be recognised.
inline constexpr const char* kRelCoreProperties = "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr const char* kRelExtendedProperties = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
inline constexpr const char* kRelStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* kRelImage = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char* kRelTheme = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
inline constexpr const char* kRelSlideMaster = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster";
// Used from a slide to its layout and from a master to the layouts it owns.
inline constexpr const char* kRelSlideLayout = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout";
inline constexpr const char* kRelSlide = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
inline constexpr const char* kRelPresProps = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/presProps";
inline constexpr const char* kRelTableStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles";
inline constexpr const char* kRelViewProps = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/viewProps";
inline constexpr const char* kRelWorksheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
inline constexpr const char* kRelDrawing = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
inline constexpr const char* kRelSharedStrings = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";

// Content types
inline constexpr const char* kCtRelationships = "application/vnd.openxmlformats-package.relationships+xml";
// The general type, fit as a default for the xml extension. Parts with a specific type below have
// to be declared with that one.
inline constexpr const char* kCtXml = "application/xml";
inline constexpr const char* kCtPng = "image/png";
// Covers both the jpg and jpeg extensions.
inline constexpr const char* kCtJpeg = "image/jpeg";
inline constexpr const char* kCtCoreProperties = "application/vnd.openxmlformats-package.core-properties+xml";
inline constexpr const char* kCtExtendedProperties = "application/vnd.openxmlformats-officedocument.extended-properties+xml";
// Word documents, presentations and workbooks all hang on kRelOfficeDocument, so the main part's
// content type is what tells them apart.
inline constexpr const char* kCtWordDocument = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr const char* kCtWordStyles = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
inline constexpr const char* kCtPresentation = "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";
inline constexpr const char* kCtTheme = "application/vnd.openxmlformats-officedocument.theme+xml";
inline constexpr const char* kCtSlideMaster = "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml";
inline constexpr const char* kCtSlideLayout = "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml";
inline constexpr const char* kCtSlide = "application/vnd.openxmlformats-officedocument.presentationml.slide+xml";
inline constexpr const char* kCtPresProps = "application/vnd.openxmlformats-officedocument.presentationml.presProps+xml";
inline constexpr const char* kCtTableStyles = "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml";
inline constexpr const char* kCtViewProps = "application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml";
// Despite "sheet.main" this is the type of the workbook part, not of a single worksheet.
inline constexpr const char* kCtWorkbook = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";

} // namespace OoxmlNames
