// The shooter's tick: the weapon kind reported to the logical state, the shot object's and the
// aiming controller's steps, the timer, and the firing evaluation with its line-of-fire tests.
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"

namespace {

ServiciosDisparador& S() { return GetServiciosDisparador(); }

constexpr int32_t TIPO_ARMA_GRANADERO_CHUSMA = 21;
constexpr float DISTANCIA_CERCANA_CUAD = 10000.0f;
constexpr float VELOCIDAD_MINIMA_CUAD = 0.1f;

float DistanciaCuad(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

void Disparador::Actualiza()
{
    if (dueno == nullptr) return;
    ReanudaTrasCarga();
    ServiciosDisparador& s = S();
    if (hayArmaEnMano != 0 && s.TieneEstadoLogico(dueno) && tipoArmaEnMano != 0)
        s.SetTipoArmaEstado(dueno, tipoArmaEnMano);
    armas.Tick();
    if (hayArmaEnMano != 0 && armaEnMano.arma->disparo != nullptr) s.ActualizaDisparo(armaEnMano.arma->disparo);
    apuntado.Actualiza(puntoMira);
    if (temporizador != nullptr) s.PasoTemporizador(temporizador);
    switch (estado) {
    case DISPARADOR_DISPARANDO: Evalua(); break;
    case DISPARADOR_ENFUNDANDO:
        if (apuntado.IsTerminado()) {
            apuntado.Termina();
            apuntado.Termina();
            if (s.IsEnVentana(dueno)) s.LiberaVentana(dueno);
            estado = DISPARADOR_APUNTADO_TERMINADO;
        }
        break;
    case DISPARADOR_DESENFUNDANDO: estado = DISPARADOR_LISTO; break;
    default: break;
    }
}

// The aim point follows an entity (raised by half its collision height) or an object.
void Disparador::SigueObjetivo()
{
    if (tipoObjetivo == OBJETIVO_BICHO && ObjetivoBicho() != nullptr) {
        puntoMira = ObjetivoBicho()->GetPosicion();
        if (ObjetivoBicho()->GetVolumenColision() != nullptr)
            puntoMira.z += ObjetivoBicho()->GetVolumenColision()->GetAltura() * 0.5f;
    } else if (tipoObjetivo == OBJETIVO_OBJETO && ObjetivoObjeto() != nullptr) {
        puntoMira = ObjetivoObjeto()->posicion;
    }
}

bool Disparador::LineaDeTiro() const
{
    if (hayArmaEnMano == 0 || dueno == nullptr) return false;
    ServiciosDisparador& s = S();
    bool libre = true;
    if (armaEnMano.arma->lineaDeTiro != 0) {
        // The line runs to the target the shot is aimed at: the entity, or the object point.
        if (tipoObjetivo == OBJETIVO_BICHO || tipoObjetivo == OBJETIVO_OBJETO) {
            ReferenciaObjetivo r;
            if (tipoObjetivo == OBJETIVO_BICHO)
                r.SetBicho(ObjetivoBicho());
            else
                r.SetPunto(ObjetivoObjeto());
            libre = s.IsLineaLibreEntreBichos(dueno, r);
        }
    } else if (tipoObjetivo == OBJETIVO_BICHO) {
        libre = ObjetivoBicho() != nullptr && s.VeBichoLista1(dueno, ObjetivoBicho()) &&
                s.AceptaVista(dueno, ObjetivoBicho());
    } else if (tipoObjetivo == OBJETIVO_OBJETO) {
        libre = ObjetivoObjeto() != nullptr && s.VeBichoLista2(dueno, ObjetivoObjeto()->dueno);
    }
    if (!libre && objetivoForzado != 0) libre = IsObjetivoForzado();
    return libre;
}

// The forced reference names this very target: its entity for an entity target (not a point of
// it), its object point for an object target.
bool Disparador::IsObjetivoForzado() const
{
    if (tipoObjetivo == OBJETIVO_BICHO)
        return ObjetivoBicho() != nullptr && referenciaForzada.GetDummy() == nullptr &&
               referenciaForzada.GetBicho() == ObjetivoBicho();
    if (tipoObjetivo == OBJETIVO_OBJETO)
        return ObjetivoObjeto() != nullptr && referenciaForzada.GetDummy() == ObjetivoObjeto();
    return false;
}

// Whether the target entity moves along a bearing within the aim cone of the line from it to the
// owner.
bool Disparador::MantieneRumbo() const
{
    if (tipoObjetivo != OBJETIVO_BICHO || ObjetivoBicho() == nullptr || dueno == nullptr) return false;
    Vector3D v;
    if (!S().GetVelocidad(ObjetivoBicho(), v) || v.x * v.x + v.y * v.y + v.z * v.z <= VELOCIDAD_MINIMA_CUAD)
        return false;
    const uint32_t movimiento = static_cast<uint32_t>(AnguloDeVector(v.x, v.y));
    const Vector3D& o = ObjetivoBicho()->GetPosicion();
    const uint32_t haciaDueno =
        static_cast<uint32_t>(AnguloDeVector(dueno->GetPosicion().x - o.x, dueno->GetPosicion().y - o.y));
    return DistanciaAngular(movimiento, haciaDueno) < S().GetUmbralConoApuntado();
}

bool Disparador::DisparaTiro()
{
    if (hayArmaEnMano == 0 || armaEnMano.arma->disparo == nullptr || tipoObjetivo == OBJETIVO_NINGUNO) return false;
    ServiciosDisparador& s = S();
    Disparo* d = armaEnMano.arma->disparo;
    const int32_t otraPunto = EscenaAjena(GetIndiceEscenarioPoligono(sectorObjetivo));
    if (!LineaDeTiro()) {
        if (sectorObjetivo == nullptr) return false;
        s.DisparaAPuntoLibre(d, puntoObjetivo, otraPunto);
        return true;
    }
    if (disparoRecto != 0 || tipoObjetivo == OBJETIVO_RECTO) {
        s.DisparaRecto(d);
        return true;
    }
    switch (tipoObjetivo) {
    case OBJETIVO_POSICION:
    case OBJETIVO_PUNTO: s.DisparaAPosicion(d, puntoObjetivo, sectorObjetivo, otraPunto); return true;
    case OBJETIVO_BICHO:
        if (ObjetivoBicho() == nullptr) return false;
        s.DisparaABicho(d, ObjetivoBicho(), EscenaAjena(GetIndiceEscenarioPoligono(ObjetivoBicho()->GetPoligono())));
        return true;
    case OBJETIVO_OBJETO:
        if (ObjetivoObjeto() == nullptr) return false;
        s.DisparaAObjeto(d, ObjetivoObjeto(), EscenaAjena(ObjetivoObjeto()->GetEscenario()));
        return true;
    case OBJETIVO_PUNTO_LIBRE:
        if (otraPunto >= 0 && !s.IsEnVentana(dueno)) return false;
        s.DisparaAPuntoLibre(d, puntoObjetivo, otraPunto);
        return true;
    default: return false;
    }
}

void Disparador::Evalua()
{
    ServiciosDisparador& s = S();
    const int32_t fase = temporizador != nullptr ? s.GetFase(temporizador) : 0;
    if (tipoArmaEnMano != TIPO_ARMA_GRANADERO_CHUSMA && tipoObjetivo == OBJETIVO_BICHO && ObjetivoBicho() != nullptr &&
        DistanciaCuad(dueno->GetPosicion(), ObjetivoBicho()->GetPosicion()) < DISTANCIA_CERCANA_CUAD) {
        if (fase == 0) {
            estado = DISPARADOR_REPOSO;
            return;
        }
        if (s.GetEnfriamiento(temporizador) == 0 && DisparaTiro()) {
            apuntado.Termina();
            apuntado.PonModo(3, &puntoMira);
            tipoObjetivo = OBJETIVO_NINGUNO;
            return;
        }
    }
    switch (fase) {
    case 0: estado = DISPARADOR_REPOSO; break;
    case 1:
        if (LineaDeTiro()) {
            SigueObjetivo();
        } else {
            apuntado.PonModo(4, nullptr);
            estado = DISPARADOR_OBJETIVO_PERDIDO;
        }
        break;
    case 2:
        if (MantieneRumbo() && LineaDeTiro()) SigueObjetivo();
        break;
    case 3:
        if (DisparaTiro()) {
            apuntado.Termina();
            apuntado.PonModo(3, &puntoMira);
            tipoObjetivo = OBJETIVO_NINGUNO;
        }
        break;
    default: break;
    }
}
