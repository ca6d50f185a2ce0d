// Passing through a door and stepping into a linked polygon.
//
// A door passage turns the character to the door (its own heading reversed for an ordinary door,
// the midpoint of the two access points for a sector door), then, for an ordinary door, puts it
// on the passage point the door publishes, which may lie in another scene; a sector door only
// faces and waits a tick. The passage states keep the character off the floor (`ACT_AIRE`) until
// they end, so each of them must end by itself: the crossing state ends on its first tick.
//
// The polygon step carries a character standing on a polygon that the world links to another
// one across the edge they share, a short way into the other polygon.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"

namespace {

using medidas_peaton::Grados;
using medidas_peaton::RumboHacia;

constexpr uint32_t GRADOS_1 = Grados(1.0);
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr int32_t TIPO_PUERTA_SECTOR = 52;
// The special kind of the passage states.
constexpr int32_t ESPECIAL_PUERTA = 6;

// The passage record of an ordinary door that may be passed: it publishes one, with a passage
// point on a floor polygon; null otherwise.
const DatosPuerta* PuertaPasable(const Bicho* puerta)
{
    if (puerta == nullptr || puerta->GetTipoCompor() != TIPO_COMPOR_PUERTA) return nullptr;
    const auto* datos = static_cast<const DatosPuerta*>(puerta->GetDatosTipo());
    if (datos == nullptr || datos->salidaDada == 0 || datos->poligonoSalida == nullptr) return nullptr;
    return datos;
}

bool IsPuertaSector(const Bicho* puerta) { return puerta != nullptr && puerta->GetTipoCompor() == TIPO_PUERTA_SECTOR; }

}  // namespace

// ---- The door passage ---------------------------------------------------------------------------

bool MotorPeaton::AnguloHaciaPuerta(Bicho* puerta, uint32_t& angulo) const
{
    if (PuertaPasable(puerta) != nullptr) {
        angulo = puerta->GetAngulo() + MEDIA_VUELTA;
        return true;
    }
    if (!IsPuertaSector(puerta)) return false;
    ServiciosInteraccion& s = GetServiciosInteraccion();
    const DatosPuertaSector* sector = s.GetDatosPuertaSector(puerta);
    Vector3D a, b;
    if (sector == nullptr || sector->bloqueada != 0 || !s.GetAccesosPuertaSector(puerta, a, b)) return false;
    const Vector3D medio{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0.0f};
    angulo = RumboHacia(bicho->GetPosicion(), medio);
    return true;
}

void MotorPeaton::CruzaPuerta(Bicho* puerta)
{
    if (inmovilizado) return;
    finPendiente = 0;
    uint32_t angulo = 0;
    if (bicho == nullptr || actividad != ACT_LIBRE || !AnguloHaciaPuerta(puerta, angulo)) {
        FinalizaMovimiento();
        return;
    }
    puertaEnUso = puerta;
    anguloDestino = angulo;
    // Facing it already (one degree inclusive), the character goes through at once.
    if (DiferenciaAngulos(bicho->GetAngulo(), anguloDestino) <= GRADOS_1) {
        EntraPasoPuerta();
        estado = MOV_EN_CURSO;
        peticion.Aplica();
        return;
    }
    velocidadGiro = velAngularMax;
    SetEstado(EP_PUERTA_GIRANDO);
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    PideGiroEnSitio(anguloDestino);
    estado = MOV_EN_CURSO;
    corriendo = 0;
    peticion.Aplica();
}

void MotorPeaton::EntraPasoPuerta()
{
    SetEstado(IsPuertaSector(puertaEnUso) ? EP_PUERTA_SECTOR : EP_PUERTA_ENTRANDO);
    cuentaAnimacion = 1;
    tipoEspecial = ESPECIAL_PUERTA;
}

void MotorPeaton::PasoPuertaGirando()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(destino.angulo, anguloDestino) < GRADOS_1) {
        QuitaGiro();
        EntraPasoPuerta();
    }
    AplicaGiro();
}

void MotorPeaton::PasoPuertaEntrando()
{
    if (bicho == nullptr) return;
    --cuentaAnimacion;
    if (static_cast<uint32_t>(cuentaAnimacion) > static_cast<uint32_t>(marcaCuenta)) return;
    // The door may have stopped publishing its passage since the turn began.
    const DatosPuerta* datos = PuertaPasable(puertaEnUso);
    if (datos == nullptr) {
        FinalizaMovimiento();
        return;
    }
    SetEstado(EP_PUERTA_CRUZANDO);
    tipoEspecial = ESPECIAL_PUERTA;
    destino.destino = datos->posicionSalida;
    destino.poligono = datos->poligonoSalida;
    destino.angulo = datos->anguloSalida;
    destino.pasoAngulo = 0;
    ColocaEnDestino();
}

void MotorPeaton::PasoPuertaCruzando()
{
    // Entered with the count at 0: it ends on its first tick rather than waiting for a count that
    // would never come back to 0.
    if (--cuentaAnimacion <= 0) TerminaPasoPuerta();
}

void MotorPeaton::PasoPuertaSector()
{
    // Entered with a count of 1: one tick of waiting, the end on the next.
    if (--cuentaAnimacion != 0) TerminaPasoPuerta();
}

void MotorPeaton::TerminaPasoPuerta()
{
    DejaLibreEnSuelo();
    puertaEnUso = nullptr;
}

// ---- The polygon step ---------------------------------------------------------------------------

bool MotorPeaton::AplicaPoligonoEspecial(void* registro)
{
    PasaAPoligono(static_cast<PoligonoMapa*>(registro));
    return true;
}

void MotorPeaton::PasaAPoligono(PoligonoMapa* poligono)
{
    if (inmovilizado) return;
    finPendiente = 0;
    PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    TramoPoligono* tramo = suelo != nullptr && poligono != nullptr ? suelo->BuscaTramoVecino(poligono) : nullptr;
    if (actividad == ACT_BARRA || actividad == ACT_CANALON || actividad == ACT_BUCEO || tramo == nullptr ||
        tramo->origen == nullptr) {
        FinalizaMovimiento();
        return;
    }
    // The character's projection on the shared edge, kept within its ends.
    const Vector3D& posicion = bicho->GetPosicion();
    const Punto2D a = *tramo->origen;
    const float longitud2 = tramo->dx * tramo->dx + tramo->dy * tramo->dy;
    const float t =
        longitud2 != 0.0f ? ((posicion.x - a.x) * tramo->dx + (posicion.y - a.y) * tramo->dy) / longitud2 : 0.0f;
    Vector3D punto{a.x, a.y, 0.0f};
    if (t >= 1.0f) {
        punto.x += tramo->dx;
        punto.y += tramo->dy;
    } else if (t > 0.0f) {
        punto.x += t * tramo->dx;
        punto.y += t * tramo->dy;
    }
    // On toward the other polygon's centre.
    poligono->AcercaAlCentro(punto.x, punto.y);
    punto.z = poligono->GetAlturaEn(punto.x, punto.y);
    bicho->Desplaza(punto, bicho->GetAngulo(), bicho->GetEscenario(), poligono, 1);
    FinalizaMovimiento();
}
