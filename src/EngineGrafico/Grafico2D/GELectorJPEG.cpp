#include "EngineGrafico/Grafico2D/GELectorJPEG.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "data/SistemaFicheros.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <jpeglib.h>

namespace {

constexpr size_t kTamBuffer = 16384;

// What one decoding pass works on. Null pixels: the header pass. A negative height asks for the
// rows bottom-up.
struct PeticionJPEG {
    Fichero* fichero = nullptr;
    int32_t ancho = 0, alto = 0;
    GEPaleta* paleta = nullptr;
    int32_t numColores = 0;
    uint8_t* pixeles = nullptr;
    uint32_t flags = 0;
};

// Fatal errors jump back to the pass, which destroys the decompressor and answers failure.
struct ErrorJPEG {
    jpeg_error_mgr base;
    std::jmp_buf salto;
};

[[noreturn]] void SalidaError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJPEG*>(info->err)->salto, 1); }
void SinMensaje(j_common_ptr) {}

// The source: reads through the stream; at the end of the data it supplies an end-of-image marker.
struct FuenteJPEG {
    jpeg_source_mgr base;
    PeticionJPEG* peticion;
    JOCTET buffer[kTamBuffer];
};

void Nada(j_decompress_ptr) {}

boolean Rellena(j_decompress_ptr info)
{
    auto* f = reinterpret_cast<FuenteJPEG*>(info->src);
    int32_t n = f->peticion->fichero->Lee(f->buffer, static_cast<int32_t>(kTamBuffer));
    if (n < 0) n = 0;
    if (size_t(n) < kTamBuffer - 2 || n == 0) {
        f->buffer[n] = 0xFF;
        f->buffer[n + 1] = JPEG_EOI;
        n += 2;
    }
    f->base.next_input_byte = f->buffer;
    f->base.bytes_in_buffer = size_t(n);
    return TRUE;
}

void Salta(j_decompress_ptr info, long n)
{
    auto* f = reinterpret_cast<FuenteJPEG*>(info->src);
    if (n <= 0) return;
    while (size_t(n) > f->base.bytes_in_buffer) {
        n -= static_cast<long>(f->base.bytes_in_buffer);
        Rellena(info);
    }
    f->base.next_input_byte += n;
    f->base.bytes_in_buffer -= size_t(n);
}

#ifdef JCS_EXTENSIONS
constexpr J_COLOR_SPACE kEspacioColor = JCS_EXT_RGBX;
#else
constexpr J_COLOR_SPACE kEspacioColor = JCS_RGB;
#endif

// A row of `paso`-byte RGB pixels packed to RGB565, low byte first.
void Empaqueta565(uint8_t* __restrict d, const JSAMPLE* __restrict s, int32_t n, int32_t paso)
{
    if (paso == 4 && std::endian::native == std::endian::little) {
        // Whole 32-bit pixels (red in the low byte), so that the loop goes many pixels at a time.
        for (int32_t c = 0; c < n; ++c) {
            uint32_t x;
            std::memcpy(&x, s + 4 * c, 4);
            const auto v = static_cast<uint16_t>(((x & 0xF8) << 8) | ((x >> 5) & 0x07E0) | ((x >> 19) & 0x1F));
            std::memcpy(d + 2 * c, &v, 2);
        }
        return;
    }
    for (int32_t c = 0; c < n; ++c) {
        const uint16_t v = Color565(s[paso * c], s[paso * c + 1], s[paso * c + 2]);
        d[2 * c] = static_cast<uint8_t>(v);
        d[2 * c + 1] = static_cast<uint8_t>(v >> 8);
    }
}

// One pass of the decoder; 0 on success.
int32_t Pasada(PeticionJPEG& p)
{
    auto fuente = std::make_unique<FuenteJPEG>();
    fuente->peticion = &p;
    fuente->base.init_source = &Nada;
    fuente->base.fill_input_buffer = &Rellena;
    fuente->base.skip_input_data = &Salta;
    fuente->base.resync_to_restart = &jpeg_resync_to_restart;
    fuente->base.term_source = &Nada;
    fuente->base.bytes_in_buffer = 0;
    fuente->base.next_input_byte = nullptr;

    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    ErrorJPEG error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = &SalidaError;
    error.base.output_message = &SinMensaje;
    // Nothing with a destructor is created below this point: a fatal error jumps back here.
    if (setjmp(error.salto) != 0) {
        jpeg_destroy_decompress(&info);
        return 1;
    }
    jpeg_create_decompress(&info);
    info.src = &fuente->base;
    jpeg_read_header(&info, TRUE);
    if (p.pixeles == nullptr) {
        p.ancho = static_cast<int32_t>(std::min<JDIMENSION>(info.image_width, INT32_MAX));
        p.alto = static_cast<int32_t>(std::min<JDIMENSION>(info.image_height, INT32_MAX));
        jpeg_destroy_decompress(&info);
        return 0;
    }
    info.dct_method = JDCT_IFAST;
    // Without a palette: four bytes a pixel (grey pictures too), the library's fastest colour
    // output, packed here to RGB565. Its own RGB565 output has the same pixels and is slower.
    info.out_color_space = p.paleta == nullptr ? kEspacioColor : JCS_RGB;
    if (p.paleta != nullptr) {
        info.quantize_colors = TRUE;
        info.two_pass_quantize = FALSE;
        info.dither_mode = (p.flags & JPEG_SIN_TRAMADO) ? JDITHER_NONE : JDITHER_FS;
        info.colormap =
            (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, JDIMENSION(p.numColores), 3);
        const uint8_t* rgb = p.paleta->GetRGB();
        for (int32_t i = 0; i < p.numColores; ++i)
            for (int k = 0; k < 3; ++k) info.colormap[k][i] = rgb[3 * i + k];
        info.actual_number_of_colors = p.numColores;
    }
    jpeg_start_decompress(&info);
    const int32_t filas = std::min<int64_t>(info.output_height, std::abs(int64_t(p.alto)));
    const int32_t columnas = std::min<int64_t>(info.output_width, p.ancho);
    // A few rows per call, as many as the library hands out at once. Each row starts 4 bytes past
    // a cache line: the library's colour conversion writes rows that start on a vector boundary
    // past the caches (streaming stores), and the packing below would then read every row back
    // from memory.
    const int32_t porLlamada = std::clamp(info.rec_outbuf_height, 1, 4);
    const size_t bytesFila = size_t(info.output_width) * size_t(info.output_components);
    JSAMPARRAY bloque = static_cast<JSAMPARRAY>((*info.mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, sizeof(JSAMPROW) * size_t(porLlamada)));
    // Each row's room: the row, and up to 67 bytes before it to reach its place.
    const size_t sitioFila = bytesFila + 128;
    auto* filas8 = static_cast<JSAMPLE*>(
        (*info.mem->alloc_large)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, sitioFila * size_t(porLlamada)));
    for (int32_t k = 0; k < porLlamada; ++k) {
        const auto base = reinterpret_cast<uintptr_t>(filas8 + size_t(k) * sitioFila);
        bloque[k] = reinterpret_cast<JSAMPROW>(((base + 63) & ~uintptr_t(63)) + 4);
    }
    const int32_t bytesPixel = p.paleta != nullptr ? 1 : 2;
    while (int64_t(info.output_scanline) < filas) {
        const int32_t r = static_cast<int32_t>(info.output_scanline);
        const auto n =
            static_cast<int32_t>(jpeg_read_scanlines(&info, bloque, JDIMENSION(std::min(porLlamada, filas - r))));
        if (n <= 0) break;
        for (int32_t k = 0; k < n; ++k) {
            const int32_t destino = p.alto < 0 ? filas - 1 - (r + k) : r + k;
            uint8_t* d = p.pixeles + (size_t(destino) * size_t(p.ancho)) * bytesPixel;
            if (p.paleta != nullptr)
                std::memcpy(d, bloque[k], size_t(columnas));
            else
                Empaqueta565(d, bloque[k], columnas, info.output_components);
        }
    }
    if (info.output_scanline == info.output_height) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

}  // namespace

int32_t DecodificaJPEG(Fichero& fichero, GEPaleta* paleta, std::vector<uint8_t>& pixeles, int32_t& ancho, int32_t& alto,
                       uint32_t flags)
{
    pixeles.clear();
    ancho = alto = 0;
    PeticionJPEG p;
    p.fichero = &fichero;
    p.flags = flags;
    if (paleta != nullptr) {
        if (paleta->GetNumColores() <= 0 || paleta->GetRGB() == nullptr) return 1;
        p.paleta = paleta;
        p.numColores = std::min(paleta->GetNumColores(), 256);
    }
    if (Pasada(p) != 0 || p.ancho <= 0 || p.alto <= 0 || p.ancho > JPEG_LADO_MAXIMO || p.alto > JPEG_LADO_MAXIMO)
        return 1;
    if (fichero.Busca(0, BUSCA_INICIO) != 0) return 1;
    try {
        pixeles.assign(size_t(p.ancho) * size_t(p.alto) * (paleta != nullptr ? 1 : 2), 0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    p.pixeles = pixeles.data();
    if (Pasada(p) != 0) {
        pixeles.clear();
        return 1;
    }
    ancho = p.ancho;
    alto = p.alto;
    return 0;
}

int32_t CargaJPEGFlags(const char* nombre, GEPaleta* paleta, std::vector<uint8_t>& pixeles, int32_t& ancho,
                       int32_t& alto, uint32_t flags)
{
    pixeles.clear();
    ancho = alto = 0;
    if (g_SistemaFicheros == nullptr || nombre == nullptr) return 1;
    Fichero* f = g_SistemaFicheros->Abre(nombre, MODO_LECTURA);
    if (f == nullptr) return 1;
    const int32_t resultado = DecodificaJPEG(*f, paleta, pixeles, ancho, alto, flags);
    g_SistemaFicheros->CierraFichero(f);
    return resultado;
}

int32_t CargaJPEG(const char* nombre, GEPaleta* paleta, std::vector<uint8_t>& pixeles, int32_t& ancho, int32_t& alto)
{
    return CargaJPEGFlags(nombre, paleta, pixeles, ancho, alto, 0);
}
