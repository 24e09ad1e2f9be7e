/*
 * Compresses an image in memory with libjpeg, row by row, and can save the result to a file. The
 * library's calls depend on their order: input format, defaults, settings, then start, rows and
 * finish. WriteBaselineJpeg encodes with full chroma before it opens the file.
 */
#include "JpegWriter.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

QByteArray EncodeBaselineJpeg(const QImage& image, int quality, TChroma chroma) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors); // the tool may exit on a library error
    jpeg_create_compress(&info);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE; // still baseline: only the Huffman tables are fitted
    // Must follow jpeg_set_defaults, which sets factors of its own. With Half the first component,
    // luma, gets 2 × 2 samples for one of each chroma component.
    for (int c = 0; c < 3; ++c) {
        const int factor = chroma == TChroma::Half && c == 0 ? 2 : 1;
        info.comp_info[c].h_samp_factor = factor;
        info.comp_info[c].v_samp_factor = factor;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // Copies the bytes before the free, since libjpeg allocated the buffer and leaves its release
    // to the caller.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    free(buffer);
    return bytes;
}

bool WriteBaselineJpeg(const QImage& image, const QString& path, int quality) {
    const QByteArray bytes = EncodeBaselineJpeg(image, quality);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
