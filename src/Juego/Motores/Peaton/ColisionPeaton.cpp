// The tests a pedestrian step passes before it is applied: the destination polygon under the
// floor rule of the way the character moves, and the creatures and scenery solids standing on it.
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"

namespace {

bool IsSeco(const PoligonoMapa* p) { return p->IsTransitable() && !IsTerrenoAgua(p->tipoTerreno); }

bool IsAgua(const PoligonoMapa* p)
{
    return p->IsTransitable() &&
           (p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_ORILLA || p->tipoTerreno == TERRENO_SUBMARINO);
}

bool ReglaDePie(const PoligonoMapa* p)
{
    return IsSeco(p) && (p->flags & (POLIGONO_SOLOAGACHADO | POLIGONO_ALAMBRADA)) == 0;
}
bool ReglaAgachado(const PoligonoMapa* p) { return IsSeco(p) && (p->flags & POLIGONO_ALAMBRADA) == 0; }
bool ReglaDePieAlambrada(const PoligonoMapa* p) { return IsSeco(p) && (p->flags & POLIGONO_SOLOAGACHADO) == 0; }

bool (*const s_filtrosSuelo[NUM_REGLAS_SUELO])(const PoligonoMapa*) = {
    ReglaDePie, IsAgua, ReglaAgachado, IsSeco, IsAgua, ReglaDePieAlambrada,
};

// The step's point inside the volume placed at `posicion`, and the height bands meeting.
bool PuntoEnVolumen(const Vector3D& punto, float alturaPropia, VolumenColision& volumen, const Vector3D& posicion,
                    uint32_t angulo)
{
    if (!IsPuntoCercaVolumen(punto, 0.0f, volumen, posicion, static_cast<int32_t>(angulo))) return false;
    return posicion.z + volumen.GetAltura() >= punto.z && posicion.z <= punto.z + alturaPropia;
}

}  // namespace

void MotorPeaton::SetReglaSuelo(int32_t regla)
{
    reglaSuelo = regla;
    if (regla >= 0 && regla < NUM_REGLAS_SUELO) filtroSuelo = s_filtrosSuelo[regla];
}

bool MotorPeaton::IsSueloPermitido(const PoligonoMapa* poligono) const
{
    if (poligono == nullptr || (poligono->flags & POLIGONO_SOLO_CANIJOS) == 0) return true;
    return bicho != nullptr && bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_ENTRA_RESTRINGIDO);
}

bool MotorPeaton::IsPoligonoCambioEscenario(const PoligonoMapa* poligono)
{
    return poligono != nullptr && (poligono->flags & POLIGONO_AUTOTRANSFER_PEATONES) != 0 && HayTransferMundo(poligono);
}

bool MotorPeaton::IsPoligonoDestinoValido() { return IsPoligonoValido(destino.poligono); }

bool MotorPeaton::IsPoligonoValido(const PoligonoMapa* p) const
{
    if (p == nullptr) return false;
    if (actividad == ACT_LIBRE || actividad == ACT_BUCEO || actividad == ACT_SUJETANDO_GANCHO) {
        const auto filtro = filtroSuelo != nullptr ? filtroSuelo : s_filtrosSuelo[REGLA_DE_PIE];
        if (!filtro(p)) return false;
    }
    // A fall lands on any walkable floor.
    if (actividad == ACT_AIRE && tipoEspecial == 1 && !p->IsTransitable()) return false;
    return IsSueloPermitido(p);
}

// The step's own polygon: the walking states pass `destino`, and a free-place test of another
// point must not be judged on the motor's destination.
bool MotorPeaton::IsDestinoValido(Desplazamiento* paso) { return paso != nullptr && IsPoligonoValido(paso->poligono); }

bool MotorPeaton::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                                     uint32_t anguloOtro)
{
    if (paso == nullptr || otro == nullptr || posicionOtro == nullptr || bicho == nullptr) return false;
    const PoligonoMapa* propio = bicho->GetPoligono();
    const PoligonoMapa* suyo = otro->GetPoligono();
    VolumenColision* volumen = otro->GetVolumenColision();
    if (propio == nullptr || suyo == nullptr || volumen == nullptr) return false;
    // Only a lower class stops: buildings and vehicles stop walkers, walkers do not stop walkers.
    if (otro->GetTipoColision() >= bicho->GetTipoColision()) return false;
    if (propio->geometria != suyo->geometria) return false;
    const VolumenColision* mio = bicho->GetVolumenColision();
    const float alturaPropia = mio != nullptr ? mio->GetAltura() : 0.0f;
    return PuntoEnVolumen(paso->destino, alturaPropia, *volumen, *posicionOtro, anguloOtro);
}

bool MotorPeaton::ColisionaConBicho(Desplazamiento* paso, Bicho* otro)
{
    if (otro == nullptr) return false;
    const Vector3D posicion = otro->GetPosicion();
    return ColisionaVolumenes(paso, otro, &posicion, otro->GetAngulo());
}

bool MotorPeaton::ChocaConObjetoEn(Desplazamiento* paso, VolumenColision* volumen, const PoligonoMapa* poligono,
                                   const Vector3D& posicion, uint32_t angulo)
{
    if (paso == nullptr || volumen == nullptr || poligono == nullptr || bicho == nullptr) return false;
    const PoligonoMapa* propio = bicho->GetPoligono();
    if (propio == nullptr || propio->geometria != poligono->geometria) return false;
    const VolumenColision* mio = bicho->GetVolumenColision();
    const float alturaPropia = mio != nullptr ? mio->GetAltura() : 0.0f;
    return PuntoEnVolumen(paso->destino, alturaPropia, *volumen, posicion, angulo);
}

bool MotorPeaton::HayObstaculoEnDestino(Desplazamiento* paso)
{
    bichoBloqueador = nullptr;
    if (paso == nullptr || bicho == nullptr || bicho->GetVolumenColision() == nullptr ||
        bicho->GetPoligono() == nullptr)
        return false;
    if (actividad == ACT_MONTADO || actividad == ACT_HABITACULO) return false;
    PoligonoMapa* p = paso->poligono;
    if (p == nullptr || (p->flags & POLIGONO_HAY_BICHOS_ESQUIVAR) == 0) return false;
    for (int32_t i = 0; i < p->ocupantes.GetCuenta(); ++i) {
        const ReferenciaSolido* ocupante = p->ocupantes[i].get();
        if (ocupante == nullptr) continue;
        if (Bicho* otro = static_cast<Bicho*>(ocupante->GetBicho())) {
            if (otro == bicho || otro == bicho->GetPortador()) continue;
            if (ColisionaConBicho(paso, otro)) {
                bichoBloqueador = otro;
                return true;
            }
        } else if (ocupante->IsTramoPared()) {
            if (ChocaConObjetoEn(paso, ocupante->GetVolumen(), ocupante->GetPoligono(), ocupante->GetPosicion(),
                                 static_cast<uint32_t>(ocupante->GetAngulo())))
                return true;
        }
    }
    return false;
}
