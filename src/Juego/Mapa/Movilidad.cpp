#include "Juego/Mapa/Movilidad.h"

#include <cfloat>
#include <cmath>

#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Navegacion/TablaMovilidad.h"

namespace {

constexpr int32_t CLASE_MAXIMA = 12;

bool IsAguaProfunda(uint8_t terreno) { return IsTerrenoAgua(terreno); }

bool IsAguaOSomera(uint8_t terreno) { return IsAguaProfunda(terreno) || terreno == TERRENO_ORILLA; }

// Names the bit in that mode unless the filter already names it.
void ActivaSiLibre(FlagsMovimiento& filtro, uint32_t bit, int32_t modo)
{
    if (!filtro.IsNombrado(bit)) filtro.Activa(bit, modo);
}

bool IsLadoPoligono(const LadoEnlace& lado) { return lado.tipo == 0 || lado.tipo == 1; }

// Whether the pair of terrain kinds is a crossing the amphibious classes may make.
bool IsCambioAguaPermitido(uint8_t desde, uint8_t hacia)
{
    const bool tierraDesde = !IsAguaOSomera(desde), tierraHacia = !IsAguaOSomera(hacia);
    if (tierraDesde && tierraHacia) return true;
    if (tierraDesde) return hacia == TERRENO_ORILLA;
    if (tierraHacia) return desde == TERRENO_ORILLA;
    return true;  // between water kinds: shallow to shallow, deep to deep, and either way between them
}

}  // namespace

void AjustaFlagsMovilidad(int32_t clase, FlagsMovimiento& filtro)
{
    switch (clase) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        ActivaSiLibre(filtro, POLIGONO_SOLOAGACHADO, REQUISITO_PROHIBIDO);
        ActivaSiLibre(filtro, POLIGONO_ALAMBRADA, REQUISITO_PROHIBIDO);
        ActivaSiLibre(filtro, POLIGONO_SOLO_CANIJOS, REQUISITO_PROHIBIDO);
        break;
    case 3:
    case 5:
        ActivaSiLibre(filtro, POLIGONO_ALAMBRADA, REQUISITO_PROHIBIDO);
        ActivaSiLibre(filtro, POLIGONO_SOLO_CANIJOS, REQUISITO_PROHIBIDO);
        break;
    case 12:
        ActivaSiLibre(filtro, POLIGONO_SOLOAGACHADO, REQUISITO_PROHIBIDO);
        ActivaSiLibre(filtro, POLIGONO_ALAMBRADA, REQUISITO_LIBRE);
        ActivaSiLibre(filtro, POLIGONO_SOLO_CANIJOS, REQUISITO_PROHIBIDO);
        break;
    default: break;
    }
}

bool CumplePoligonoFiltro(const PoligonoMapa* poligono, const FlagsMovimiento* filtro, bool permiteNoTransitable,
                          bool permiteVetado)
{
    if (poligono == nullptr) return false;
    const uint32_t flags = GetMallaMapa().GetFlags(poligono);
    if ((flags & POLIGONO_TRANSITABLE) == 0 && !permiteNoTransitable) return false;
    if ((flags & POLIGONO_FUERA_MAPA) != 0 && !permiteVetado) return false;
    if (filtro == nullptr) return true;
    for (int32_t b = 0; b < 32; ++b) {
        const uint32_t bit = uint32_t{1} << b;
        if (!filtro->IsNombrado(bit)) continue;
        const int32_t modo = filtro->GetModo(bit);
        if (modo == REQUISITO_OBLIGATORIO && (flags & bit) == 0) return false;
        if (modo == REQUISITO_PROHIBIDO && (flags & bit) != 0) return false;
    }
    return true;
}

bool IsPoligonoAptoMovilidad(int32_t clase, const PoligonoMapa* poligono, const FlagsMovimiento* filtro,
                             bool permiteNoTransitable, bool permiteVetado)
{
    FlagsMovimiento ajustado = filtro != nullptr ? *filtro : FlagsMovimiento{};
    AjustaFlagsMovilidad(clase, ajustado);
    if (poligono == nullptr || clase < 0 || clase > CLASE_MAXIMA) return false;
    if (!CumplePoligonoFiltro(poligono, &ajustado, permiteNoTransitable, permiteVetado)) return false;
    MallaMapa& malla = GetMallaMapa();
    const uint8_t terreno = malla.GetTipoTerreno(poligono);
    switch (clase) {
    case 0:
    case 3: return !IsAguaProfunda(terreno);
    case 7: return !IsAguaProfunda(terreno) && !malla.IsMarcado(poligono);
    case 1:
    case 2:
    case 8:
    case 9:
    case 11: return IsAguaOSomera(terreno);
    default: return true;  // 4, 5, 6, 10 and 12
    }
}

bool IsEscalonAptoMovilidad(int32_t clase, const PoligonoMapa* origen, const PoligonoMapa* destino,
                            const TramoPoligono* tramo)
{
    const ParamsMovilidad* params = GetParamsMovilidad(clase);
    if (params == nullptr || origen == nullptr || destino == nullptr || tramo == nullptr) return false;
    MallaMapa& malla = GetMallaMapa();
    const Punto2D e0 = malla.GetOrigen(tramo), e1 = malla.GetDestino(tramo);
    float d = malla.GetAlturaEn(destino, e1.x, e1.y) - malla.GetAlturaEn(origen, e0.x, e0.y);
    if (std::fabs(d) <= FLT_MIN) d = -FLT_MIN;
    const float d2 = malla.GetAlturaEn(destino, e0.x, e0.y) - malla.GetAlturaEn(origen, e1.x, e1.y);
    if (std::fabs(d) < std::fabs(d2)) d = d2;
    if (d >= 0.0f) return std::fabs(d) <= params->subidaMaxima;
    return std::fabs(d) <= params->bajadaMaxima;
}

bool IsEnlaceAptoMovilidad(int32_t clase, const EnlaceMovilidad& enlace, const FlagsMovimiento* filtro,
                           bool permiteNoTransitable, bool permiteVetado, bool usaBitTramo)
{
    FlagsMovimiento ajustado = filtro != nullptr ? *filtro : FlagsMovimiento{};
    AjustaFlagsMovilidad(clase, ajustado);
    if (!IsLadoPoligono(enlace.origen) || !IsLadoPoligono(enlace.destino)) return true;
    MallaMapa& malla = GetMallaMapa();
    const PoligonoMapa* a = enlace.origen.poligono;
    const PoligonoMapa* b = enlace.destino.poligono;
    const TramoPoligono* tramo = a != nullptr ? malla.GetTramo(a, enlace.tramo) : nullptr;
    const bool escalon = usaBitTramo ? tramo != nullptr && (malla.GetFlags(tramo) & TRAMO_BAJADA) != 0
                                     : IsEscalonAptoMovilidad(clase, a, b, tramo);
    const bool apto = IsPoligonoAptoMovilidad(clase, b, &ajustado, permiteNoTransitable, permiteVetado) && escalon;
    if (clase == 4 || clase == 6 || clase == 10 || clase == 12) {
        if (!apto) return false;
        if (!IsPoligonoAgua(a) && !IsPoligonoAgua(b)) return true;
        return IsCambioAguaPermitido(malla.GetTipoTerreno(a), malla.GetTipoTerreno(b));
    }
    return apto;
}

bool IsTransicionAguaSomera(const EnlaceMovilidad& enlace)
{
    if (!IsLadoPoligono(enlace.origen) || !IsLadoPoligono(enlace.destino)) return false;
    if (enlace.origen.poligono == nullptr || enlace.destino.poligono == nullptr) return false;
    MallaMapa& malla = GetMallaMapa();
    const uint8_t a = malla.GetTipoTerreno(enlace.origen.poligono), b = malla.GetTipoTerreno(enlace.destino.poligono);
    return (a == TERRENO_ORILLA && IsAguaProfunda(b)) || (b == TERRENO_ORILLA && IsAguaProfunda(a));
}

bool IsPoligonoAgua(const PoligonoMapa* poligono)
{
    return poligono != nullptr && IsAguaOSomera(GetMallaMapa().GetTipoTerreno(poligono));
}

bool IsPoligonoPermitidoClase(int32_t clase, const PoligonoMapa* poligono, uint32_t permisos)
{
    const bool enTabla = (clase >= 0 && clase <= 4) || (clase >= 7 && clase <= 11) || clase == 12;
    if (!enTabla || poligono == nullptr) return false;
    return (permisos & 0x1) != 0 && (GetMallaMapa().GetFlags(poligono) & POLIGONO_TRANSITABLE) == 0;
}
