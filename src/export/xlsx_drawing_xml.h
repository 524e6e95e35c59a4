#pragma once

#include <string>
#include <vector>

namespace Varnethert {

// One picture of a worksheet's drawing, anchored to the cell of column A in
// `row` (zero-based) at its own size.
struct XlsxPictureAnchor {
    int number = 1;    // running picture number of the workbook
    std::string relId; // relationship of the picture part from the drawing
    int row = 0;
    double width = 0;  // points
    double height = 0; // points
};

// The text of a spreadsheet drawing part holding the pictures in order.
std::string buildXlsxDrawingXml(const std::vector<XlsxPictureAnchor>& pictures);

} // namespace Varnethert
