#include "EngineGrafico/Escena/GEImagenFondo.h"

#include "EngineGrafico/Escena/GESuperficieAgua.h"

#include <cmath>

GEImagenFondo::~GEImagenFondo() { Libera(); }

void GEImagenFondo::Libera()
{
    paletaPropia.Libera();
    numAgua = 0;
    agua = nullptr;
    GEImagen::Libera();
}

int32_t GEImagenFondo::Crea(int32_t w, int32_t h, int32_t n)
{
    Libera();
    if (PreparaRLE(w, h, n, TIPO_RLE, false) != 0) return 1;
    paleta = &paletaPropia;
    if (paletaPropia.Crea(256, 1) != 0) {
        Libera();
        return 1;
    }
    return 0;
}

int32_t GEImagenFondo::Valida()
{
    validada = false;
    if (ancho == 0 || bloque == nullptr) {
        Libera();
        return 1;
    }
    const uint32_t* tabla = GetTablaFilas();
    for (int32_t f = 0; f < alto; ++f) {
        int64_t p = tabla[f], cubierto = 0;
        while (cubierto < ancho) {
            if (p + 3 > tamDatos) {
                Libera();
                return 1;
            }
            const uint8_t tipo = datos[p];
            const int64_t largo = datos[p + 1] | (datos[p + 2] << 8);
            if (tipo != RUN_IMAGEN && tipo != RUN_IMAGEN_AGUA && tipo != RUN_TRANSPARENTE && tipo != RUN_AGUA) {
                Libera();
                return 1;
            }
            p += 3 + ((tipo & 0x80) ? 0 : largo);
            if (p > tamDatos) {
                Libera();
                return 1;
            }
            cubierto += largo;
        }
    }
    validada = true;
    return 0;
}

int32_t GEImagenFondo::SetAgua(uint32_t cuenta, GESuperficieAgua* const* superficies)
{
    if (cuenta == 0 || superficies == nullptr) {
        numAgua = 0;
        agua = nullptr;
        return 1;
    }
    numAgua = cuenta;
    agua = superficies;
    return 0;
}

bool GEImagenFondo::PreparaRect(float x, float y, float w, float h)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) {
        InvalidaTramosSiCambia(false, RectAgua{});
        return false;
    }
    auto entero = [](double v) { return v <= -2147483648.0 ? INT32_MIN : v >= 2147483647.0 ? INT32_MAX : int32_t(v); };
    const int32_t izq = entero(std::round(double(x))), arr = entero(std::round(double(y)));
    const int64_t der = entero(std::ceil(double(x) + w)), aba = entero(std::ceil(double(y) + h));
    const int32_t an = entero(double(der - izq)), al = entero(double(aba - arr));
    InvalidaTramosSiCambia(true, RectAgua{izq, arr, an, al});
    bool toca = false;
    for (uint32_t i = 0; i < numAgua; ++i)
        if (agua[i] != nullptr && agua[i]->IsConDatos() && agua[i]->PreparaRect(izq, arr, an, al)) toca = true;
    return toca;
}

void GEImagenFondo::AvanzaAnimacion(bool noche, int32_t filaColor)
{
    // A surface with span items of its own draws the columns of its items whenever it has colours
    // and a texture, which the rows' check sees; one that answers its columns itself may answer
    // otherwise from one frame to the next.
    bool propias = false;
    for (uint32_t i = 0; i < numAgua; ++i)
        if (agua[i] != nullptr) {
            agua[i]->PreparaFrame(noche, filaColor);
            propias = propias || !agua[i]->IsConDatos();
        }
    if (propias) tramosAgua.Invalida();
}

void GEImagenFondo::InvalidaTramosSiCambia(bool valido, const RectAgua& r)
{
    if (valido == rectValido && r == rectAgua) return;
    rectValido = valido;
    rectAgua = r;
    tramosAgua.Invalida();
}

void GEImagenFondo::AvanzaSuperficies()
{
    for (uint32_t i = 0; i < numAgua; ++i)
        if (agua[i] != nullptr) agua[i]->Avanza();
}
