#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// The pixels of a surface of its own start on a cache line: the rows of the usual widths (a
// multiple of 32 pixels) then start on lines too, and the span fillers' stores split none.
constexpr std::align_val_t kAlineacionPixeles{64};
}  // namespace

GESuperficieMemoria::~GESuperficieMemoria() { GESuperficieMemoria::Libera(); }

void GESuperficieMemoria::Libera()
{
    if (!creada) return;
    if (cuentaBloqueos > 0) DesbloqueaSuperficie();
    if (propia) ::operator delete[](memoria, kAlineacionPixeles);
    memoria = nullptr;
    propia = false;
    creada = false;
}

int32_t GESuperficieMemoria::BloqueaSuperficie()
{
    if (!creada) return ERROR_NO_CREADA;
    if (memoria == nullptr) return ERROR_BLOQUEO;
    vista.pixeles = memoria;
    vista.pitch = pitchMemoria;
    return OK;
}

void GESuperficieMemoria::DesbloqueaSuperficie()
{
    // The pixel address is valid only while locked.
    vista.pixeles = nullptr;
}

int32_t GESuperficieMemoria::LeeFormato(int32_t ancho, int32_t alto, int32_t bits, uint32_t r, uint32_t g, uint32_t b)
{
    GEVistaSuperficie v;
    v.ancho = ancho;
    v.alto = alto;
    switch (bits) {
    case 1:
    case 2:
    case 4:
    case 8: v.bytesPixel = (bits + 1) / 8; break;
    case 15:
    case 16:
    case 24:
    case 32:
        v.bytesPixel = (bits + 1) / 8;
        v.formato = GEFormatoPixel::DesdeMascaras(r, g, b);
        break;
    default: return ERROR_FORMATO;
    }
    vista = v;
    return OK;
}

int32_t GESuperficieMemoria::CreaOffscreen(int32_t ancho, int32_t alto, int32_t bits, uint32_t mascaraR,
                                           uint32_t mascaraG, uint32_t mascaraB)
{
    Libera();
    if (bits == 0) {
        bits = 16;
        mascaraR = 0xF800;
        mascaraG = 0x07E0;
        mascaraB = 0x001F;
    }
    if (ancho <= 0 || alto <= 0 || ancho > LADO_MAXIMO || alto > LADO_MAXIMO) return ERROR_CREACION;
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 15 && bits != 16 && bits != 24 && bits != 32)
        return ERROR_FORMATO;
    // Rows start on 4-byte boundaries, as the blitters' paired writes expect.
    const int64_t bytesFila = (int64_t(ancho) * (bits == 15 ? 16 : bits) + 7) / 8;
    const int64_t pitch = (bytesFila + 3) & ~int64_t(3);
    auto* bloque =
        static_cast<uint8_t*>(::operator new[](static_cast<size_t>(pitch * alto), kAlineacionPixeles, std::nothrow));
    if (bloque == nullptr) return ERROR_CREACION;
    std::memset(bloque, 0, static_cast<size_t>(pitch * alto));
    MarcaCreada();
    memoria = bloque;
    propia = true;
    pitchMemoria = static_cast<int32_t>(pitch);
    LeeFormato(ancho, alto, bits, mascaraR, mascaraG, mascaraB);
    return OK;
}

int32_t GESuperficieMemoria::CreaCompatible(int32_t ancho, int32_t alto, const GESuperficie& modelo)
{
    const GEVistaSuperficie& m = modelo.GetVista();
    if (!modelo.IsCreada()) {
        Libera();
        return ERROR_FORMATO;
    }
    const int32_t bits = m.bytesPixel * 8 == 16 && m.formato.mascaraG == 0x03E0 ? 15 : m.bytesPixel * 8;
    return CreaOffscreen(ancho, alto, bits, m.formato.mascaraR, m.formato.mascaraG, m.formato.mascaraB);
}

int32_t GESuperficieMemoria::Asigna(void* pixeles, int32_t ancho, int32_t alto, int32_t pitch, int32_t bits,
                                    uint32_t mascaraR, uint32_t mascaraG, uint32_t mascaraB)
{
    Libera();
    if (pixeles == nullptr || ancho <= 0 || alto <= 0 || ancho > LADO_MAXIMO || alto > LADO_MAXIMO)
        return ERROR_FORMATO;
    if (LeeFormato(ancho, alto, bits, mascaraR, mascaraG, mascaraB) != OK) return ERROR_FORMATO;
    if (pitch < (int64_t(ancho) * bits + 7) / 8) return ERROR_FORMATO;
    MarcaCreada();
    memoria = static_cast<uint8_t*>(pixeles);
    propia = false;
    pitchMemoria = pitch;
    return OK;
}
