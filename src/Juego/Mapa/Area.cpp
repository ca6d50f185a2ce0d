#include "Juego/Mapa/Area.h"

#include "Juego/Registros/Registros.h"
#include "data/GrabaCarga.h"

namespace {

// The longest zone class name a save holds.
constexpr uint32_t TAM_CLASE_FORMA = 256;

}  // namespace

Area::~Area()
{
    if (configurada) BorraForma();
}

bool Area::ContienePuntoPantalla(const GETransformacion& vista, PuntoPantalla punto)
{
    return forma != nullptr && CompruebaZonaEnPunto(*forma, vista, punto);
}

bool Area::GetPuntoBajoPantalla(PuntoPantalla, const GETransformacion&, Vector3D* salida, PoligonoMapa** poligono)
{
    if (forma == nullptr) return false;
    if (salida != nullptr) *salida = Vector3D{forma->posicion[0], forma->posicion[1], forma->posicion[2]};
    if (poligono != nullptr) *poligono = nullptr;
    return true;
}

int32_t Area::Reinicia(int32_t nuevoEscenario)
{
    if (configurada) BorraForma();
    forma = nullptr;
    escenario = nuevoEscenario;
    configurada = 1;
    return 0;
}

uint8_t Area::LiberaForma()
{
    const uint8_t anterior = configurada;
    if (configurada) {
        BorraForma();
        configurada = 0;
    }
    return anterior;
}

void Area::BorraForma()
{
    delete forma;
    forma = nullptr;
}

void Area::Vacia()
{
    forma = nullptr;
    escenario = 0;
}

void Area::GetCentroYRadio(const GETransformacion& vista, PuntoPantalla& centro, int32_t& radioSalida) const
{
    if (forma != nullptr) forma->GetCentroYRadio(vista, radioSalida, centro);
}

void Area::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) const
{
    if (forma != nullptr) forma->GetContorno(vista, contorno);
}

int32_t Area::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (!guardando) {
        if (configurada) BorraForma();
        Vacia();
    }
    if (GrabaCargaValor(guardando, &configurada, flujo)) return 1;
    if (!configurada) return 0;
    char clase[TAM_CLASE_FORMA] = {};
    if (guardando && forma != nullptr) {
        const char* nombreClase = RegistroFormasVolumen::GetNombreDeObjeto(forma);
        if (nombreClase == nullptr) return 1;  // a zone no registry row names cannot be loaded again
        for (uint32_t i = 0; i + 1 < TAM_CLASE_FORMA && nombreClase[i] != '\0'; ++i) clase[i] = nombreClase[i];
    }
    if (GrabaCargaCadena(guardando, clase, TAM_CLASE_FORMA, flujo)) {
        if (!guardando) configurada = 0;
        return 1;
    }
    if (!guardando && clase[0] != '\0') {
        forma = RegistroFormasVolumen::CreaPorNombre(clase);
        if (forma == nullptr) {
            configurada = 0;
            return 1;
        }
    }
    if (forma != nullptr) {
        const int32_t error = forma->GrabaCarga(guardando, flujo);
        if (error != 0) {
            if (!guardando) {
                BorraForma();
                configurada = 0;
            }
            return error;
        }
    }
    int32_t copiaFlags = flags;
    if (GrabaCargaValor(guardando, &flags, flujo) || GrabaCargaValor(guardando, &copiaFlags, flujo) ||
        GrabaCargaValor(guardando, &palabra, flujo) || GrabaCargaValor(guardando, &escenario, flujo) ||
        GrabaCargaValor(guardando, &numTipo, flujo) || GrabaCargaNombre(guardando, nombre, flujo)) {
        if (!guardando) {
            BorraForma();
            configurada = 0;
        }
        return 1;
    }
    if (!guardando) flags = copiaFlags;  // the second copy is the one kept
    return 0;
}
