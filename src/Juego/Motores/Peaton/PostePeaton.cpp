// Climbing poles: turning to face the pole, starting the climb, climbing up and down at 2 units a
// tick, stepping off at the foot, letting go, leaning out to the aiming point and coming over from
// a cable onto the pole at its end. The pole is a scenery entity whose behaviour is `ComporPoste`:
// its height, and the point that stands for it when the character's graphic is sorted (the same
// point is its aiming point).
#include <cmath>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr float PASO_POSTE = 2.0f;  // height climbed a tick
constexpr float BAJO_CIMA_POSTE = 20.0f;  // a pole without a cable is left this far below its top
constexpr float RETROCESO_APUNTAR = 18.0f;  // back from the aiming point toward the pole
constexpr int32_t CODIGO_SUBE_POSTE = 39;  // layer 3
constexpr int32_t CODIGO_BAJA_POSTE = 40;
constexpr int32_t CODIGO_QUIETO_POSTE = 31;  // layer 4
constexpr int32_t CUENTA_QUIETO_POSTE = 5;
constexpr int32_t CODIGO_QUIETO_CABLE = 14;  // layer 4, hanging from the cable

const ComporPoste* DatosPoste(const Bicho* poste)
{
    if (poste == nullptr || poste->GetTipoCompor() != TIPO_COMPOR_POSTE) return nullptr;
    return dynamic_cast<const ComporPoste*>(poste->GetCompor());
}

bool IsSueloPoste(const PoligonoMapa* p) { return p != nullptr && p->IsTransitable() && (p->flags & 0x800u) == 0; }

// Where a character stands to climb the pole, as the pole tells it; false when there is none.
bool PuntoDeUsoPoste(Bicho* poste, Vector3D& punto, PoligonoMapa*& poligono)
{
    const ComporPoste* c = DatosPoste(poste);
    PosMundo pie;
    if (c == nullptr || !c->GetPosicionBicho(poste, pie)) return false;
    punto = {pie.x, pie.y, pie.z};
    poligono = pie.poligono;
    return true;
}

}  // namespace

void MotorPeaton::QuedaEnPoste()
{
    QuitaAnimacionMotor();
    peticion.PonCapa2(0);
    peticion.PonBase(CODIGO_QUIETO_POSTE);
    SetEstado(EP_PALO_QUIETO);
    if (bicho != nullptr) bicho->SetEstadoFisico(FST_TREPANDO);
    cuentaAnimacion = CUENTA_QUIETO_POSTE;
    estado = MOV_TERMINADO;
}

void MotorPeaton::CimaPoste()
{
    const ComporPoste* c = DatosPoste(posteEnUso);
    Cable* cable = c != nullptr ? c->cable : nullptr;
    if (cable == nullptr || cable->numNodos < 2 || cable->nodos.size() < 2) usaCablePoste = 0;
    posReferencia.x = destino.destino.x;
    posReferencia.y = destino.destino.y;
    if (usaCablePoste != 0) {
        // Up to where the hands reach the cable: the hanging height there, raised by the rise of
        // the pass over the top.
        cableEnUso = cable;
        Vector3D subida;
        bicho->GetDesplazamientoAnimacion(ANIM_SAL_PALO_POR_ARRIBA, subida);
        posReferencia.z = AlturaColgadoCable(posReferencia) + subida.z;
        return;
    }
    const VolumenColision* v = bicho->GetVolumenColision();
    const float alto = v != nullptr ? v->GetAltura() : alturaNormal;
    posReferencia.z = posPoste.z + (c != nullptr ? c->altura : 0.0f) - alto - BAJO_CIMA_POSTE;
}

// At the top, facing along the cable: the pass over onto it starts (state 94).
void MotorPeaton::EmpiezaPasoABarra(bool haciaPrimero)
{
    haciaPrimerNodo = haciaPrimero ? 1 : 0;
    const uint32_t rumbo = RumboCable(*cableEnUso, haciaPrimero);
    anguloDestino = rumbo;
    destino.angulo = rumbo;
    destino.pasoAngulo = 0;
    bicho->SetAngulo(rumbo);
    SetEstado(EP_PALO_A_BARRA);
    bicho->SetEstadoFisico(FST_PASANDO_CABLE);
    PonAnimacionMotor(ANIM_SAL_PALO_POR_ARRIBA, -1);
}

// Whether the cable's last node is farther from the character than its first.
bool MotorPeaton::IsUltimoNodoMasLejos() const
{
    const Vector3D& p = bicho->GetPosicion();
    const NodoCable& a = cableEnUso->nodos.front();
    const NodoCable& b = cableEnUso->nodos[static_cast<size_t>(cableEnUso->numNodos - 1)];
    const auto d2 = [&p](const NodoCable& n) {
        return (n.x - p.x) * (n.x - p.x) + (n.y - p.y) * (n.y - p.y) + (n.z - p.z) * (n.z - p.z);
    };
    return d2(b) > d2(a);
}

void MotorPeaton::EmpiezaSubidaPoste()
{
    SetEstado(EP_PALO_EMPEZANDO);
    bicho->SetEstadoFisico(FST_TREPANDO);
    peticion.PonGiro(0, 0);
    PonAnimacionMotor(ANIM_EMPIEZA_SUBIR_PALO, -1);
    PonAlturas(alturaNormal, alturaNormal, 0);
}

Bicho* MotorPeaton::AgarraPoste(Bicho* palo, int32_t usaCable)
{
    if (inmovilizado) return nullptr;
    finPendiente = 0;
    SalDeEstado();
    const ComporPoste* c = DatosPoste(palo);
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    if (actividad != ACT_LIBRE || bicho == nullptr || c == nullptr || !PuntoDeUsoPoste(palo, punto, poligono)) {
        FinalizaMovimiento();
        return nullptr;
    }
    usaCablePoste = usaCable != 0 ? 1 : 0;
    posteEnUso = palo;
    subiendoGarfio = 1;
    velocidadVertical = PASO_POSTE;
    posPoste = palo->GetPosicion();
    puntoPiePoste = bicho->GetPosicion();
    anguloDestino = medidas_peaton::RumboHacia(bicho->GetPosicion(), posPoste);
    ColocaEnPunto(punto, poligono);
    destino.destino = punto;
    destino.poligono = poligono;
    CimaPoste();
    if (Animador* animador = bicho->GetAnimador()) animador->SetPosOrdenForzada(c->posicionOclusor);
    ordenDibujoFijado = 1;
    movimientoLibre = 0;
    if (DiferenciaAngulos(bicho->GetAngulo(), anguloDestino) > GRADO_BINARIO) {
        velocidadGiro = velAngularMax;
        SetEstado(EP_PALO_GIRANDO);
        PideGiroEnSitio(anguloDestino);
    } else {
        bicho->SetAngulo(anguloDestino);
        EmpiezaSubidaPoste();
    }
    estado = MOV_EN_CURSO;
    return palo;
}

void MotorPeaton::PasoPaloGirando()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    if (DiferenciaAngulos(destino.angulo, anguloDestino) <= GRADO_BINARIO) {
        QuitaGiro();
        destino.angulo = anguloDestino;
        AplicaGiro();
        EmpiezaSubidaPoste();
        return;
    }
    AplicaGiro();
}

void MotorPeaton::PasoPaloEmpezando()
{
    if (--cuentaAnimacion > 0) return;
    QuedaEnPoste();
}

bool MotorPeaton::SalDePaloPorArriba(int32_t usaCable)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_PALO || bicho == nullptr || posteEnUso == nullptr) {
        FinalizaMovimiento();
        return false;
    }
    usaCablePoste = usaCable != 0 ? 1 : 0;
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    CimaPoste();
    subiendoGarfio = 1;
    velocidadVertical = PASO_POSTE;
    SetEstado(EP_PALO_MOVIENDO);
    QuitaAnimacionMotor();
    bicho->SetEstadoFisico(FST_TREPANDO);
    peticion.PonCapa2(CODIGO_SUBE_POSTE);
    estado = MOV_EN_CURSO;
    return true;
}

void MotorPeaton::BajaPalo()
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_PALO || bicho == nullptr || posteEnUso == nullptr) {
        FinalizaMovimiento();
        return;
    }
    if (!IsSueloPoste(bicho->GetPoligono())) {
        // Back over the foot of the climb, at the present height, facing the pole.
        const Vector3D pie{puntoPiePoste.x, puntoPiePoste.y, bicho->GetPosicion().z};
        PoligonoMapa* actual = bicho->GetPoligono();
        PoligonoMapa* bajo = actual != nullptr && actual->geometria != nullptr
                                 ? actual->geometria->GetPoligonoBajoPunto(pie.x, pie.y, pie.z)
                                 : nullptr;
        bicho->SetPosicion(pie, bajo != nullptr ? bajo : actual, medidas_peaton::RumboHacia(puntoPiePoste, posPoste));
    }
    subiendoGarfio = 0;
    velocidadVertical = -PASO_POSTE;
    posReferencia = {bicho->GetPosicion().x, bicho->GetPosicion().y, posPoste.z};
    SetEstado(EP_PALO_MOVIENDO);
    QuitaAnimacionMotor();
    bicho->SetEstadoFisico(FST_TREPANDO);
    peticion.PonCapa2(CODIGO_BAJA_POSTE);
    estado = MOV_EN_CURSO;
}

void MotorPeaton::PasoPaloMoviendo()
{
    if (bicho == nullptr) return;
    const Vector3D& p = bicho->GetPosicion();
    destino.destino = {p.x, p.y, p.z + velocidadVertical};
    destino.poligono = bicho->GetPoligono();
    destino.dx = destino.dy = 0.0f;
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    if (subiendoGarfio) {
        if (destino.destino.z >= posReferencia.z) {
            destino.destino.z = posReferencia.z;
            if (usaCablePoste != 0 && cableEnUso != nullptr) {
                // Over the top onto the cable, facing its nearer end.
                EmpiezaPasoABarra(IsUltimoNodoMasLejos());
                AplicaPaso();
                return;
            }
            AplicaPaso();
            QuedaEnPoste();
            return;
        }
    } else if (destino.destino.z <= posPoste.z) {
        destino.destino.z = posPoste.z;
        SetEstado(EP_PALO_SALE_ABAJO);
        bicho->SetEstadoFisico(FST_ANDANDO);
        PonAnimacionMotor(ANIM_TERMINA_BAJAR_PALO, -1);
    }
    AplicaPaso();
}

void MotorPeaton::PasoPaloSaleAbajo()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    bicho->QuitaOrdenDibujo();
    ordenDibujoFijado = 0;
    QuitaAnimacionMotor();
    PonEstadoFinalizando();
    actividad = ACT_LIBRE;
    ActualizaTipoSuelo();
    PideAnimacionReposo();
    QuitaAnimacionMotor();
    estado = MOV_TERMINADO;
    movimientoLibre = 1;
    posteEnUso = nullptr;
}

bool MotorPeaton::SaltaDesdePalo()
{
    if (inmovilizado) return false;
    finPendiente = 0;
    SalDeEstado();
    const PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (actividad != ACT_PALO || !IsSueloPoste(suelo) || !IsSueloPermitido(suelo)) {
        FinalizaMovimiento();
        return false;
    }
    posteEnUso = nullptr;
    bicho->QuitaOrdenDibujo();
    ordenDibujoFijado = 0;
    velocidadVertical = -1.0f;
    PonAnimacionMotor(ANIM_SALTO_BARANDA_T3, 0);
    SetBloqueo(true);
    EmpiezaCaida();
    estado = MOV_EN_CURSO;
    return true;
}

void MotorPeaton::PreparaDisparoEnPalo()
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    const ComporPoste* c = DatosPoste(posteEnUso);
    if (actividad != ACT_PALO || bicho == nullptr || c == nullptr) {
        FinalizaMovimiento();
        return;
    }
    const Vector3D& p = bicho->GetPosicion();
    destino.destino = {c->posicionOclusor.x, c->posicionOclusor.y, p.z};
    PoligonoMapa* suelo = bicho->GetPoligono();
    destino.poligono = suelo != nullptr && suelo->geometria != nullptr
                           ? suelo->geometria->GetPoligonoDestino(p, destino.destino, suelo)
                           : nullptr;
    if (destino.poligono == nullptr) destino.poligono = suelo;
    AplicaPaso();
    estado = MOV_TERMINADO;
    apuntandoDesdePoste = 1;
    SetEstado(EP_PALO_QUIETO_2);
}

void MotorPeaton::TerminaDisparoEnPalo()
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (actividad != ACT_PALO || bicho == nullptr) {
        FinalizaMovimiento();
        return;
    }
    const Vector3D& p = bicho->GetPosicion();
    const float a = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
    const Vector3D atras{p.x - RETROCESO_APUNTAR * std::cos(a), p.y - RETROCESO_APUNTAR * std::sin(a), p.z};
    PoligonoMapa* suelo = bicho->GetPoligono();
    PoligonoMapa* hacia = suelo != nullptr && suelo->geometria != nullptr
                              ? suelo->geometria->GetPoligonoDestino(p, atras, suelo)
                              : nullptr;
    if (hacia == nullptr || !hacia->IsTransitable()) {
        FinalizaMovimiento();
        return;
    }
    destino.destino = atras;
    destino.poligono = hacia;
    AplicaPaso();
    QuedaEnPoste();
    apuntandoDesdePoste = 0;
}

void MotorPeaton::PasoPaloQuieto2() {}

// From the cable onto the pole at its end: the turn toward the pole ends with the animation.
void MotorPeaton::PasaDeBarraAPoste(Bicho* palo)
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    const ComporPoste* c = DatosPoste(palo);
    if (actividad != ACT_BARRA || bicho == nullptr || cableEnUso == nullptr || c == nullptr) {
        FinalizaMovimiento();
        return;
    }
    QuitaAnimacionMotor();
    if (estadoPeaton == EP_BARRA_GIRANDO) TerminaGiroCable();
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    if (!cableEnUso->EnganchaBicho(palo, punto, poligono, bicho->GetPosicion()) || !IsSueloPoste(poligono)) {
        FinalizaMovimiento();
        return;
    }
    ColocaEnPunto(punto, poligono);
    posteEnUso = palo;
    posPoste = palo->GetPosicion();
    if (Animador* animador = bicho->GetAnimador()) animador->SetPosOrdenForzada(c->posicionOclusor);
    ordenDibujoFijado = 1;
    anguloDestino = medidas_peaton::RumboHacia(bicho->GetPosicion(), posPoste);
    const int32_t frames = bicho->GetFramesAnimacion(ANIM_SAL_DE_BARRA_A_POSTE);
    velocidadGiro =
        DiferenciaAngulos(bicho->GetAngulo(), anguloDestino) / static_cast<uint32_t>(frames > 0 ? frames : 1);
    cableEnUso->QuitaBicho(bicho);
    cableEnUso = nullptr;
    SetEstado(EP_BARRA_SALE_A_PALO);
    peticion.PonGiro(0, 0);
    PonAnimacionMotor(ANIM_SAL_DE_BARRA_A_POSTE, -1);
    bicho->SetEstadoFisico(FST_TREPANDO);
    estado = MOV_EN_CURSO;
}

void MotorPeaton::TerminaPasoAPoste(bool asentar)
{
    Vector3D subida;
    bicho->GetDesplazamientoAnimacion(ANIM_SAL_PALO_POR_ARRIBA, subida);
    destino.destino = bicho->GetPosicion();
    destino.destino.z += subida.z;
    destino.poligono = bicho->GetPoligono();
    AplicaPaso();
    bicho->SetAngulo(anguloDestino);
    QuitaAnimacionMotor();
    bicho->SetEstadoFisico(FST_TREPANDO);
    peticion.PonCapa2(CODIGO_BAJA_POSTE);
    estado = MOV_TERMINADO;
    if (asentar) QuedaEnPoste();
}

void MotorPeaton::PasoBarraSaleAPalo()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    AplicaGiro();
    if (--cuentaAnimacion > 0) return;
    TerminaPasoAPoste(true);
}

// ---- Over the top onto the cable ----------------------------------------------------------------

void MotorPeaton::TerminaPasoABarra()
{
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    PuntoCercanoCable(*cableEnUso, punto, poligono);
    destino.destino = punto;
    destino.poligono = poligono != nullptr ? poligono : bicho->GetPoligono();
    destino.dx = destino.dy = 0.0f;
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    AplicaPaso();
    cableEnUso->AnadeBicho(bicho);
    bicho->QuitaOrdenDibujo();
    ordenDibujoFijado = 0;
    subiendoGarfio = 0;
    QuitaAnimacionMotor();
    SetEstado(EP_BARRA_QUIETO_2);
    movimientoLibre = 0;
    peticion.PonCapa2(0);
    peticion.PonBase(CODIGO_QUIETO_CABLE);
    estado = MOV_TERMINADO;
}

void MotorPeaton::PasoPaloABarra()
{
    if (bicho == nullptr || cableEnUso == nullptr || --cuentaAnimacion > 0) return;
    TerminaPasoABarra();
}

// ---- A cable's own post -------------------------------------------------------------------------

// The post stands for itself: the character faces it and sorts by it while it climbs.
bool MotorPeaton::SubeAPalo(Bicho* palo)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    SalDeEstado();
    Cable* cable = palo != nullptr ? GetServiciosCable().GetCableDe(palo) : nullptr;
    const VolumenColision* v = bicho != nullptr ? bicho->GetVolumenColision() : nullptr;
    if (actividad != ACT_LIBRE || bicho == nullptr || cable == nullptr || cable->numNodos < 2 ||
        cable->nodos.size() < 2 || v == nullptr || v->GetTipo() != VOLUMEN_CILINDRO) {
        FinalizaMovimiento();
        return false;
    }
    cableEnUso = cable;
    haciaPrimerNodo = IsUltimoNodoMasLejos() ? 1 : 0;
    const uint32_t encara = medidas_peaton::RumboHacia(bicho->GetPosicion(), palo->GetPosicion());
    if (Animador* animador = bicho->GetAnimador()) animador->SetPosOrdenForzada(palo->GetPosicion());
    ordenDibujoFijado = 1;
    movimientoLibre = 0;
    PoligonoMapa* suelo = bicho->GetPoligono();
    Vector3D punto = bicho->GetPosicion();
    if (suelo != nullptr) punto.z = suelo->GetAlturaEn(punto.x, punto.y);
    ColocaEnPunto(punto, suelo);
    Vector3D subida;
    bicho->GetDesplazamientoAnimacion(ANIM_SAL_PALO_POR_ARRIBA, subida);
    posReferencia = {punto.x, punto.y, AlturaColgadoCable(punto) + subida.z};
    anguloDestino = encara;
    if (DiferenciaAngulos(bicho->GetAngulo(), encara) > GRADO_BINARIO) {
        velocidadGiro = velAngularMax;
        SetEstado(EP_POSTE_CABLE_GIRANDO);
        PideGiroEnSitio(encara);
    } else {
        EmpiezaSubidaPosteCable();
    }
    estado = MOV_EN_CURSO;
    return true;
}

void MotorPeaton::EmpiezaSubidaPosteCable()
{
    SetEstado(EP_POSTE_CABLE_EMPEZANDO);
    bicho->SetEstadoFisico(FST_TREPANDO);
    peticion.PonGiro(0, 0);
    PonAnimacionMotor(ANIM_EMPIEZA_SUBIR_PALO, -1);
    PonAlturas(alturaNormal, alturaNormal, 0);
}

void MotorPeaton::PasoPosteCableGirando()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    if (DiferenciaAngulos(destino.angulo, anguloDestino) <= GRADO_BINARIO) {
        QuitaGiro();
        destino.angulo = anguloDestino;
        AplicaGiro();
        EmpiezaSubidaPosteCable();
        return;
    }
    AplicaGiro();
}

void MotorPeaton::PasoPosteCableEmpezando()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    QuedaEnPoste();
    SetEstado(EP_POSTE_CABLE_SUBIENDO);
    bicho->SetEstadoFisico(FST_TREPANDO);
    peticion.PonCapa2(CODIGO_SUBE_POSTE);
    velocidadVertical = PASO_POSTE;
}

void MotorPeaton::PasoPosteCableSubiendo()
{
    if (bicho == nullptr || cableEnUso == nullptr) return;
    const Vector3D& p = bicho->GetPosicion();
    destino.destino = {p.x, p.y, p.z + velocidadVertical};
    destino.poligono = bicho->GetPoligono();
    destino.dx = destino.dy = 0.0f;
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    if (destino.destino.z > posReferencia.z) {
        Vector3D subida;
        bicho->GetDesplazamientoAnimacion(ANIM_SAL_PALO_POR_ARRIBA, subida);
        destino.destino.z = posReferencia.z - subida.z;
        EmpiezaPasoABarra(haciaPrimerNodo == 0);
    }
    AplicaPaso();
}

void MotorPeaton::SalDeEstadoPoste()
{
    switch (estadoPeaton) {
    case EP_PALO_EMPEZANDO:
    case EP_POSTE_CABLE_EMPEZANDO: QuedaEnPoste(); break;
    case EP_PALO_A_BARRA:
        if (bicho != nullptr && cableEnUso != nullptr) TerminaPasoABarra();
        break;
    case EP_PALO_SALE_ABAJO:
        if (bicho != nullptr) bicho->QuitaOrdenDibujo();
        ordenDibujoFijado = 0;
        QuitaAnimacionMotor();
        estado = MOV_TERMINADO;
        ActualizaTipoSuelo();
        break;
    case EP_BARRA_SALE_A_PALO:
        if (bicho != nullptr) TerminaPasoAPoste(false);
        break;
    default: break;
    }
}
