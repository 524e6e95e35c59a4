/*
 * Saves bytes through writeOutputFile and reduces its outcome to true or false.
 */
#include "office/office_text_output.h"

#include "platform/files/output_placement.h"

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    return writeOutputFile(path, bytes) == Placement::Placed;
}
