#include "Juego/Percepcion/ReglasVision.h"

#include <algorithm>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Percepcion/LineasVista.h"
#include "base/AngulosBinarios.h"

namespace {

// By night the short band is 2/15 of the range and the medium band a third (squared).
constexpr float FACTOR_CORTO_NOCHE = 0.017777778f;
constexpr float FACTOR_MEDIO_NOCHE = 0.11111111f;
constexpr float FACTOR_CORTO_DIA = 0.25f;
// A listed character is judged 1.5 times as far by day.
constexpr float FACTOR_AMPLIA_VISTOS = 2.25f;

float DistanciaCuad(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool MismaEscena(const PoligonoMapa* a, const PoligonoMapa* b)
{
    return a != nullptr && b != nullptr && a->geometria == b->geometria;
}

// Crouching, pressed to a wall or lying: the postures that shorten a character's range.
bool IsPosturaBaja(int32_t estado)
{
    return estado == FST_AGACHADO || estado == FST_PEGADO_PARED || estado == FST_TUMBADO;
}

// A squad character on a shadowed floor.
bool IsAliadoEnSombra(const Bicho* b)
{
    return b->GetBandoActual() == BANDO_ALIADO && b->GetPoligono() != nullptr &&
           (b->GetPoligono()->flags & POLIGONO_SOMBRA) != 0;
}

}  // namespace

BandasVision CalculaBandasVision(float rangoCuad, uint32_t inclinacion, bool nocturna)
{
    BandasVision b;
    const float coseno = std::cos(UnidadesARadianes(int32_t(inclinacion)));
    b.largoCuad = coseno > 0.0f ? rangoCuad * coseno * coseno : 0.0f;
    if (nocturna) {
        b.cortoCuad = b.largoCuad * FACTOR_CORTO_NOCHE;
        b.medioCuad = b.largoCuad * FACTOR_MEDIO_NOCHE;
    } else {
        b.cortoCuad = b.largoCuad * FACTOR_CORTO_DIA;
        b.medioCuad = 0.0f;
    }
    return b;
}

Vector3D ReglasVision::GetPosVisual(const Bicho* bicho) const { return GetPosVisualBicho(bicho, 0.0f); }

bool ReglasVision::IsLineaLibre(const PosOjos& ojo, const Vector3D& hasta, Bicho* excluido1, Bicho* excluido2) const
{
    return ::IsLineaLibre(ojo.posicion, ojo.poligono, hasta, excluido1, excluido2);
}

bool ReglasVision::IsPuntoIluminado(const Vector3D& punto, const PoligonoMapa* poligono) const
{
    return IsPuntoIluminadoMundo(punto, GetIndiceEscenarioPoligono(poligono));
}

bool ReglasVision::IsVentanaRecortada() const
{
    const Bicho* dueno = GetDuenoVista();
    const Bicho* ventana = dueno ? dueno->GetVentanaEnUso() : nullptr;
    if (!recortaVentana || !ventana || ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA) return false;
    const auto* datos = static_cast<const DatosVentana*>(ventana->GetDatosTipo());
    return datos != nullptr && datos->piso > 0;
}

bool ReglasVision::IsFueraPorVentana(const Bicho* objetivo, const PosOjos& ojo) const
{
    if (!IsVentanaRecortada()) return false;
    const float a = UnidadesARadianes(int32_t(ojo.angulo + giroCabeza));
    const Vector3D& p = objetivo->GetPosicion();
    const float f = std::fabs((p.x - ojo.posicion.x) * std::cos(a) + (p.y - ojo.posicion.y) * std::sin(a));
    const float altura = objetivo->GetVolumenColision() ? objetivo->GetVolumenColision()->GetAltura() : 0.0f;
    const float dz = std::fabs(ojo.posicion.z - (p.z + altura));
    return dz > 0.0f && f / dz <= RATIO_VENTANA_OCULTA;
}

bool ReglasVision::IsDificilDeVer(const Bicho* b) const
{
    const int32_t estado = b->GetEstadoFisico();
    if (IsPosturaBaja(estado) || estado == FST_ENFACHADA) return true;
    if (estado == FST_NADANDO && b->GetMotor() != nullptr && b->GetMotor()->GetEstadoMovimiento() == 0) return true;
    if (b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_DIFICIL_DE_VER)) return true;
    if (b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_OCULTO_SIN_VIGILANCIA) && (flagsVista & VISTA_VIGILANCIA_ESPECIAL) == 0)
        return true;
    return IsAliadoEnSombra(b);
}

AlcancesBicho ReglasVision::GetAlcancesBicho(const Bicho* objetivo, const PosOjos& ojo) const
{
    AlcancesBicho a;
    a.distanciaCuad = DistanciaCuad(ojo.posicion, objetivo->GetPosicion());
    if (ignoraPostura) {
        a.rangoCuad = a.cortoCuad = bandas.largoCuad;
    } else {
        a.cortoCuad = bandas.cortoCuad;
        a.rangoCuad = IsDificilDeVer(objetivo) ? bandas.cortoCuad : bandas.largoCuad;
    }
    if (ampliaVistos && IsEnBichosVistos(objetivo)) {
        a.rangoCuad *= FACTOR_AMPLIA_VISTOS;
        a.cortoCuad *= FACTOR_AMPLIA_VISTOS;
    }
    if (a.rangoCuad != 0.0f) a.rangoCuad *= factorAlcance * factorAlcance;
    return a;
}

float ReglasVision::GetAlcanceMaximoCuad() const
{
    const float bandasCuad[3] = {bandas.largoCuad, bandas.cortoCuad, bandas.medioCuad};
    // A range of 0 is not scaled: no range answers yes beyond the largest band, nor below 0.
    float b = 0.0f;
    for (float v : bandasCuad) {
        if (std::isnan(v)) return INFINITY;
        b = std::max(b, v);
    }
    if (!nocturna) {
        if (ampliaVistos) b *= FACTOR_AMPLIA_VISTOS;
        b *= factorAlcance * factorAlcance;
    }
    return b >= 0.0f ? b : INFINITY;
}

bool ReglasVision::IsMasLejos(const Bicho* objetivo, const PosOjos& ojo, float alcanceCuad)
{
    return DistanciaCuad(ojo.posicion, objetivo->GetPosicion()) > alcanceCuad;
}

bool ReglasVision::IsBichoVisto(Bicho* objetivo, const PosOjos& ojo, bool* cerca) const
{
    if (!objetivo) return false;
    bool esCerca = false;
    if (!nocturna) {
        const AlcancesBicho a = GetAlcancesBicho(objetivo, ojo);
        if (a.distanciaCuad > a.rangoCuad) return false;
        esCerca = a.distanciaCuad <= a.cortoCuad;
    } else {
        if (IsFueraPorVentana(objetivo, ojo)) return false;
        const float d2 = DistanciaCuad(ojo.posicion, objetivo->GetPosicion());
        const bool baja = IsPosturaBaja(objetivo->GetEstadoFisico());
        bool visto;
        if (objetivo->IsEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO)) {
            visto = d2 < bandas.medioCuad || (d2 < bandas.largoCuad && !baja);
        } else if (IsAliadoEnSombra(objetivo)) {
            const bool moviendose = objetivo->GetMotor() != nullptr && objetivo->GetMotor()->IsMoviendose();
            visto = d2 < bandas.cortoCuad && (moviendose || !baja);
        } else {
            visto = d2 < bandas.cortoCuad || (d2 < bandas.medioCuad && !baja);
        }
        if (!visto) return false;
        esCerca = d2 < bandas.cortoCuad;
    }
    if (!IsEnArea(objetivo->GetPosicion(), ojo)) return false;
    if (!IsLineaLibre(ojo, GetPosVisual(objetivo), objetivo, ojo.dueno)) return false;
    if (!nocturna && IsFueraPorVentana(objetivo, ojo)) return false;
    if (cerca) *cerca = esCerca;
    return true;
}

bool ReglasVision::IsPuntoVisto(const Vector3D& punto, PoligonoMapa* poligono, const PosOjos& ojo, bool* cerca,
                                bool corto) const
{
    if (!MismaEscena(poligono, ojo.poligono)) return false;
    const float d2 = DistanciaCuad(ojo.posicion, punto);
    bool esCerca = false;
    if (!nocturna) {
        if (!(d2 < (corto ? bandas.cortoCuad : bandas.largoCuad))) return false;
        esCerca = d2 <= bandas.cortoCuad;
    } else {
        const float cercano = corto ? bandas.cortoCuad : bandas.medioCuad;
        if (d2 < cercano) {
            esCerca = d2 <= bandas.cortoCuad;
        } else if (d2 < bandas.largoCuad) {
            if (!IsPuntoIluminado(punto, poligono)) return false;
        } else {
            return false;
        }
    }
    if (!IsEnArea(punto, ojo)) return false;
    if (!IsLineaLibre(ojo, punto, ojo.dueno, nullptr)) return false;
    if (cerca) *cerca = esCerca;
    return true;
}

bool ReglasVision::VeBicho(Bicho* objetivo, const PosOjos& ojo) const
{
    if (!objetivo || !MismaEscena(objetivo->GetPoligono(), ojo.poligono)) return false;
    if (objetivo == GetDuenoVista() || !IsCategoriaBuscada(objetivo)) return false;
    return IsBichoVisto(objetivo, ojo, nullptr);
}

bool ReglasVision::VeDummy(Dummy* dummy, const PosOjos& ojo) const
{
    if (!dummy || !IsDummyCandidato(dummy, ojo)) return false;
    return IsPuntoVisto(dummy->posicion, dummy->sector, ojo, nullptr, true);
}

bool ReglasVision::VePunto(const PosMundo& punto, const PosOjos& ojo) const
{
    if (!MismaEscena(punto.poligono, ojo.poligono)) return false;
    const Vector3D p{punto.x, punto.y, punto.z};
    if (DistanciaCuad(ojo.posicion, p) > bandas.cortoCuad) return false;
    return IsLineaLibre(ojo, {p.x, p.y, p.z + ALTURA_PUNTO_VISTO}, ojo.dueno, nullptr);
}

bool ReglasVision::VePuntoEnArea(const PosMundo& punto, const PosOjos& ojo) const
{
    if (!MismaEscena(punto.poligono, ojo.poligono)) return false;
    const Vector3D p{punto.x, punto.y, punto.z};
    if (DistanciaCuad(ojo.posicion, p) > bandas.cortoCuad || !IsEnArea(p, ojo)) return false;
    return IsLineaLibre(ojo, {p.x, p.y, p.z + ALTURA_PUNTO_VISTO}, ojo.dueno, nullptr);
}
