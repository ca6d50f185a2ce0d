// The descent under a parachute: the character appears high above the chosen point and sinks at
// a constant speed until it lands on the floor or falls into water. A creature under it makes it
// land beside that creature, or takes the creature's hit when there is no room.
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SaltoPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"

namespace {

constexpr float ALTURA_PARACAIDAS = 500.0f;
constexpr float DESCENSO_PARACAIDAS = 5.5f;  // units a tick
constexpr uint32_t CAIDO_O_ABATIDO = 0x01 | 0x20;  // dead, out of action (entity word)
constexpr int32_t APROXIMACION_TIERRA = 4;
constexpr int32_t PLANTILLA_IMPACTO_APLASTADO = 10;

bool IsAguaParacaidas(const PoligonoMapa* p)
{
    return p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_SUBMARINO;
}

}  // namespace

bool MotorPeaton::SaltaEnParacaidas(const Vector3D& punto, PoligonoMapa* poligono)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    const Vector3D alto{punto.x, punto.y, punto.z + ALTURA_PARACAIDAS};
    PoligonoMapa* bajo = poligono != nullptr && poligono->geometria != nullptr
                             ? poligono->geometria->GetPoligonoBajoPunto(alto.x, alto.y, alto.z)
                             : nullptr;
    if (bicho == nullptr || bajo == nullptr || !bajo->IsTransitable() || !poligono->IsTransitable()) {
        FinalizaMovimiento();
        return false;
    }
    ColocaEnPunto(alto, bajo);
    SetBloqueo(false);
    SetEstado(EP_PARACAIDAS);
    aterrizajeIniciado = 0;
    destino.destino = alto;
    destino.poligono = bajo;
    destino.dx = destino.dy = 0.0f;
    bicho->SetEstadoFisico(FST_EN_PARACAIDAS);
    estado = MOV_EN_CURSO;
    return true;
}

void MotorPeaton::CalculaPuntoCaida()
{
    if (bicho == nullptr) return;
    velocidad = Punto2D{};
    const Vector3D& p = bicho->GetPosicion();
    destino.dx = destino.dy = 0.0f;
    destino.destino = Vector3D{p.x, p.y, p.z - DESCENSO_PARACAIDAS};
    PoligonoMapa* suelo = bicho->GetPoligono();
    destino.poligono = suelo != nullptr && suelo->geometria != nullptr
                           ? suelo->geometria->GetPoligonoDestino(p, destino.destino, suelo)
                           : nullptr;
    if (destino.poligono == nullptr) destino.poligono = suelo;
}

void MotorPeaton::PasoParacaidas()
{
    if (bicho == nullptr) return;
    CalculaPuntoCaida();
    bichoBloqueador = nullptr;
    if (destino.poligono == nullptr || !IsPasoAceptado(destino)) {
        Bicho* otro = bichoBloqueador;
        if (otro == nullptr) {
            actividad = ACT_LIBRE;
            PonEstadoFinalizando();
            PideAnimacionMarcha();
            estado = MOV_TERMINADO;
            ActualizaTipoSuelo();
            return;
        }
        Vector3D punto;
        PoligonoMapa* poligono = nullptr;
        const uint32_t rumbo = medidas_peaton::RumboHacia(otro->GetPosicion(), bicho->GetPosicion());
        if (BuscaPuntoAproximacionBicho(otro, bicho, &punto, &poligono, APROXIMACION_TIERRA, nullptr, false, rumbo) &&
            poligono != nullptr) {
            punto.z = poligono->GetAlturaEn(punto.x, punto.y);
            ColocaEnPunto(punto, poligono);
            destino.destino = punto;
            destino.poligono = poligono;
            SaltoPeaton::Aterriza(*this, false);
            return;
        }
        DescImpacto descriptor;
        descriptor.Inicializa(PLANTILLA_IMPACTO_APLASTADO);
        ImpactoBicho impacto;
        impacto.fuente = otro;
        impacto.descriptor = &descriptor;
        impacto.x = bicho->GetPosicion().x;
        impacto.y = bicho->GetPosicion().y;
        impacto.z = bicho->GetPosicion().z;
        impacto.poligono = bicho->GetPoligono();
        bicho->RecibeEvento(EVENTO_IMPACTO, &impacto);
        return;
    }
    Vector3D& q = destino.destino;
    const float a = destino.poligono->GetAlturaEn(q.x, q.y);
    if (IsAguaParacaidas(destino.poligono)) {
        if (a > q.z) {
            q.z = a;
            SaltoPeaton::Aplica(*this);
            CaeAlAgua(true);
            return;
        }
        SaltoPeaton::Aplica(*this);
        return;
    }
    const bool caido = bicho->IsEstado(PALABRA_ENTIDAD, CAIDO_O_ABATIDO);
    if (a > q.z) {
        q.z = a;
        if (caido) {
            SaltoPeaton::Aplica(*this);
            TerminaEnSuelo();
            return;
        }
        SaltoPeaton::Aterriza(*this, false);
    } else if (a >= q.z + velocidadVertical && !caido) {
        // The floor is met next tick: the landing animation starts now.
        PonAnimacionMotor(ANIM_SALTO_BARANDA_T4, -1);
        aterrizajeIniciado = 1;
    }
    SaltoPeaton::Aplica(*this);
}
