#pragma once

// The opaque handles of the PDF library, declared exactly as its interface
// header does, so that page-analysis headers need not pull the whole library
// interface into every file that includes them.
typedef struct fpdf_document_t__* FPDF_DOCUMENT;
typedef struct fpdf_page_t__* FPDF_PAGE;
