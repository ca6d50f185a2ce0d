// Grappling-hook ropes: getting on (from below, from the top, over the fence) and the family's
// operations.
#include "Juego/Motores/Peaton/GanchoPeaton.h"

#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/EscalaPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

using namespace escala_peaton;
using namespace gancho_peaton;

// ---- The rope's position and heights -------------------------------------------------------------

void MotorPeaton::PreparaGarfio(bool subiendo)
{
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    if (d == nullptr || bicho == nullptr) return;
    const bool ventana = d->deVentana != 0;
    if (!ventana || d->ventana != nullptr) {
        destino.destino = d->puntoAbajo;
        if (ventana) {
            alturaSalidaArriba = d->longitud + d->puntoAbajo.z - BAJO_CIMA_VENTANA;
        } else if (d->enValla) {
            if (!subiendo) destino.angulo += MEDIA_VUELTA;
            alturaSalidaArriba = d->puntoArriba.z - BAJO_CIMA_VALLA;
            bicho->SetEstadoFisico(FST_EN_CUERDA_GARFIO);
        } else {
            alturaSalidaArriba =
                d->longitud + d->puntoAbajo.z - EscalaPeaton::AlturaDesplazamiento(*this, ANIM_SAL_GARFIO_POR_ARRIBA);
            bicho->SetEstadoFisico(FST_EN_CUERDA_GARFIO);
        }
        Vector3D& q = destino.destino;
        if (subiendo) {
            posReferencia.z = alturaSalidaArriba;
        } else if (ventana) {
            posReferencia.z = d->longitud >= LARGO_MAXIMO
                                  ? d->ventana->GetPosicion().z - d->longitud + BAJO_CIMA_VENTANA
                                  : AlturaSuelo(d->poligonoAbajo, d->puntoAbajo.x, d->puntoAbajo.y, d->puntoAbajo.z);
            q.z = alturaSalidaArriba;
        } else {
            posReferencia.z = AlturaSuelo(tramoEscala != nullptr ? tramoEscala->poligono : nullptr, q.x, q.y, q.z);
            q.z = GanchoPeaton::MismaEscena(*this) ? bicho->GetPosicion().z : d->puntoArriba.z;
        }
    }
    posReferencia.x = destino.destino.x;
    posReferencia.y = destino.destino.y;
    if (ventana) {
        destino.poligono = d->poligonoAbajo;
    } else if (tramoEscala != nullptr) {
        destino.poligono = tramoEscala->poligono;
    }
}

// ---- Getting on ---------------------------------------------------------------------------------

void MotorPeaton::EntraGarfioDesdeAbajo()
{
    SetEstado(EP_GARFIO_ENTRA_ABAJO);
    GanchoPeaton::Anade(*this, seguirSubiendo ? OCUPANTES_SUBIENDO : OCUPANTES_QUIETOS);
    bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
    const PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo != nullptr && suelo->tipoTerreno == TERRENO_AGUA) {
        // From the water the character is on the rope at once.
        bicho->PonAnimacionCapa4(QUIETO);
        QuedaEnGarfio(false);
        bicho->QuitaPosAnimForzada();
        bicho->QuitaPosAnimMotor();
        if (estadoPeaton == EP_GARFIO_QUIETO) MarcaLlegado();
        return;
    }
    PonAnimacionMotor(ANIM_INC_GARFIO_DESDE_ABAJO, GanchoPeaton::MismaEscena(*this) ? -1 : 0);
}

void MotorPeaton::QuedaEnGarfio(bool parado)
{
    QuitaAnimacionMotor();
    actividad = ACT_GARFIO;
    if (!parado && seguirSubiendo) {
        peticion.PonCapa2(SUBE);
        bicho->SetEstadoFisico(FST_EN_CUERDA_GARFIO);
        SetEstado(EP_GARFIO_MOVIENDO);
        return;
    }
    GanchoPeaton::Cuelga(*this);
    if (parado && seguirSubiendo) GanchoPeaton::Mueve(*this, OCUPANTES_SUBIENDO, OCUPANTES_QUIETOS);
}

void MotorPeaton::AgarraGarfioDesdeValla(bool parado)
{
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    destino.destino = posReferencia;
    destino.angulo = anguloDestino;
    destino.pasoAngulo = 0;
    destino.poligono = d != nullptr ? d->poligonoAbajo : bicho->GetPoligono();
    bicho->SetPosicion(destino.destino, destino.poligono, destino.angulo);
    bicho->SetVelocidadAnimacion(velocidadAnimacion);
    bicho->QuitaPosAnimMotor();
    QuitaAnimacionMotor();
    posReferencia.z = AlturaSuelo(destino.poligono, destino.destino.x, destino.destino.y, posReferencia.z);
    if (parado) {
        GanchoPeaton::Cuelga(*this);
        GanchoPeaton::Mueve(*this, OCUPANTES_BAJANDO, OCUPANTES_QUIETOS);
        return;
    }
    peticion.PonCapa2(BAJA);
    bicho->SetEstadoFisico(FST_EN_CUERDA_GARFIO);
    SetEstado(EP_GARFIO_MOVIENDO);
}

void MotorPeaton::AgarraGarfioDesdeArriba(bool parado)
{
    bicho->QuitaPosAnimMotor();
    bicho->QuitaPosAnimForzada();
    QuitaAnimacionMotor();
    if (parado) {
        GanchoPeaton::Cuelga(*this);
        GanchoPeaton::Mueve(*this, OCUPANTES_BAJANDO, OCUPANTES_QUIETOS);
        return;
    }
    peticion.PonCapa2(BAJA_DESDE_ARRIBA);
    bicho->SetEstadoFisico(FST_EN_CUERDA_GARFIO);
    SetEstado(EP_GARFIO_MOVIENDO);
}

void MotorPeaton::SueltaReferenciaGarfio()
{
    garfioEnUso = nullptr;
    if (bicho != nullptr) bicho->SetVelocidadAnimacion(velocidadAnimacion);
}

// ---- The operations ------------------------------------------------------------------------------

void MotorPeaton::CogeCuerdaGarfio(Bicho* garfio, int32_t seguir)
{
    if (inmovilizado) return;
    finPendiente = 0;
    const DatosGanchoMotor* d = garfio != nullptr && garfio->GetTipoCompor() == TIPO_GANCHO
                                    ? GanchoPeaton::Soportes().GetDatosGancho(garfio)
                                    : nullptr;
    if (bicho == nullptr || d == nullptr || actividad != ACT_LIBRE || !d->fijado) {
        FinalizaMovimiento();
        return;
    }
    const bool ventana = d->deVentana != 0;
    if (!ventana && (d->tramoGemelo == nullptr || PoligonoLejano(d->tramoGemelo) == nullptr)) {
        FinalizaMovimiento();
        return;
    }
    garfioEnUso = garfio;
    seguirSubiendo = seguir != 0 ? 1 : 0;
    salidaPorValla = 0;
    const Vector3D& p = bicho->GetPosicion();
    uint32_t frente = 0;
    if (ventana) {
        subiendoGarfio = 1;
        tramoEscala = nullptr;
        frente = garfio->GetAngulo() + MEDIA_VUELTA;
    } else {
        const float abajo = AlturaSuelo(d->poligonoAbajo, d->puntoAbajo.x, d->puntoAbajo.y, d->puntoAbajo.z);
        const float arriba = AlturaSuelo(d->poligonoArriba, d->puntoArriba.x, d->puntoArriba.y, d->puntoArriba.z);
        subiendoGarfio = std::fabs(p.z - abajo) < std::fabs(p.z - arriba) ? 1 : 0;
        tramoEscala = d->tramoGemelo;
        frente = AnguloFrenteTramo(*tramoEscala);
        if (d->enValla && !subiendoGarfio) frente += MEDIA_VUELTA;
        // The jump over the fence, used only getting on a fence hook from above: its rope point
        // hangs the fence's height below the character.
        EscalaPeaton::PreparaSaltoValla(*this, ANIM_INC_GARFIO_POR_VALLA);
        posReferencia.z = p.z - BAJO_CIMA_VALLA;
    }
    destino.destino = p;
    destino.poligono = bicho->GetPoligono();
    destino.dx = destino.dy = 0.0f;
    velocidadGiro = velAngularMax;
    anguloDestino = frente;
    SetEstado(EP_GARFIO_APROXIMA);
    PideGiroEnSitio(frente);
    corriendo = 0;
    estado = MOV_EN_CURSO;
}

void MotorPeaton::PasoGarfioAproxima()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    if (d != nullptr && DiferenciaAngulos(destino.angulo, anguloDestino) < GRADO) {
        const bool vallaArriba = d->enValla && !d->deVentana && !subiendoGarfio;
        if (vallaArriba) {
            alturaSalidaArriba = d->puntoArriba.z - BAJO_CIMA_VALLA;
        } else {
            PreparaGarfio(subiendoGarfio != 0);
        }
        ColocaEnPunto(destino.destino, destino.poligono);
        QuitaGiro();
        if (subiendoGarfio) {
            EntraGarfioDesdeAbajo();
        } else if (vallaArriba) {
            SetEstado(EP_GARFIO_ENTRA_VALLA);
            bicho->SetEstadoFisico(FST_EN_CUERDA_GARFIO);
            PonAnimacionMotor(ANIM_INC_GARFIO_POR_VALLA, -1);
            const int32_t c = bicho->GetFrameEventoAnimacion(ANIM_INC_GARFIO_POR_VALLA, nullptr);
            framesSalto = c > 0 ? c : 1;
            marcaCuenta = cuentaAnimacion - framesSalto;
            tickSalto = 0;
            anguloDestino = anguloSaltoValla;
            bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
            GanchoPeaton::Anade(*this, OCUPANTES_BAJANDO);
            bicho->SetPosAnimMotor(bicho->GetPosicion());
        } else {
            SetEstado(EP_GARFIO_ENTRA_ARRIBA);
            bicho->SetEstadoFisico(FST_EN_CUERDA_GARFIO);
            PonAnimacionMotor(ANIM_INC_GARFIO_DESDE_ARRIBA, GanchoPeaton::MismaEscena(*this) ? -1 : 0);
            bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
            GanchoPeaton::Anade(*this, OCUPANTES_BAJANDO);
        }
    }
    AplicaGiro();
}

bool MotorPeaton::SubeCuerda()
{
    if (inmovilizado) return false;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_GARFIO || GanchoPeaton::Datos(*this) == nullptr) return false;
    if (estadoPeaton == EP_GARFIO_MOVIENDO) {
        if (subiendoGarfio) return true;
        peticion.PonCapa2(SUBE);
        subiendoGarfio = 1;
        posReferencia.z = alturaSalidaArriba;
        GanchoPeaton::Mueve(*this, OCUPANTES_BAJANDO, OCUPANTES_SUBIENDO);
        return true;
    }
    if (estadoPeaton != EP_GARFIO_QUIETO) return false;
    subiendoGarfio = 1;
    peticion.PonCapa2(SUBE);
    SetEstado(EP_GARFIO_MOVIENDO);
    GanchoPeaton::Mueve(*this, OCUPANTES_QUIETOS, OCUPANTES_SUBIENDO);
    estado = MOV_EN_CURSO;
    posReferencia.z = alturaSalidaArriba;
    return true;
}

void MotorPeaton::BajaCuerda()
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    if (actividad != ACT_GARFIO || d == nullptr) return;
    if (estadoPeaton == EP_GARFIO_MOVIENDO) {
        if (!subiendoGarfio) return;
        peticion.PonCapa2(BAJA);
        posReferencia.z = GanchoPeaton::Fondo(*this, *d);
        subiendoGarfio = 0;
        GanchoPeaton::Mueve(*this, OCUPANTES_SUBIENDO, OCUPANTES_BAJANDO);
        return;
    }
    if (estadoPeaton != EP_GARFIO_QUIETO) return;
    subiendoGarfio = 0;
    peticion.PonCapa2(BAJA);
    SetEstado(EP_GARFIO_MOVIENDO);
    GanchoPeaton::Mueve(*this, OCUPANTES_QUIETOS, OCUPANTES_BAJANDO);
    estado = MOV_EN_CURSO;
    posReferencia.z = GanchoPeaton::Fondo(*this, *d);
}

bool MotorPeaton::ParaEnCuerda()
{
    if (inmovilizado) return false;
    finPendiente = 0;
    int32_t cuenta = -1;
    switch (estadoPeaton) {
    case EP_GARFIO_ENTRA_ABAJO: cuenta = seguirSubiendo ? OCUPANTES_SUBIENDO : OCUPANTES_QUIETOS; break;
    case EP_GARFIO_ENTRA_VALLA: cuenta = OCUPANTES_BAJANDO; break;
    case EP_GARFIO_MOVIENDO: cuenta = EscalaPeaton::CuentaMarcha(*this); break;
    case EP_GARFIO_QUIETO: cuenta = OCUPANTES_QUIETOS; break;
    default: break;
    }
    if (bicho == nullptr || actividad != ACT_GARFIO || cuenta < 0) {
        FinalizaMovimiento();
        return false;
    }
    // Whatever count the character was in is given back, so that a fall leaves none behind.
    GanchoPeaton::Quita(*this, cuenta);
    velocidadVertical = 0.0f;
    SetBloqueo(true);
    SueltaReferenciaGarfio();
    EmpiezaCaida();
    estado = MOV_EN_CURSO;
    return true;
}

void MotorPeaton::SubeGarfioHastaArriba()
{
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    if (d == nullptr || !d->fijado) {
        FinalizaMovimiento();
        return;
    }
    if (estadoPeaton != EP_GARFIO_MOVIENDO && estadoPeaton != EP_GARFIO_QUIETO) return;
    const int32_t de = estadoPeaton == EP_GARFIO_QUIETO ? OCUPANTES_QUIETOS : EscalaPeaton::CuentaMarcha(*this);
    peticion.PonCapa2(SUBE);
    PreparaGarfio(true);
    posReferencia.z = alturaSalidaArriba;
    estado = MOV_EN_CURSO;
    if (de != OCUPANTES_SUBIENDO) GanchoPeaton::Mueve(*this, de, OCUPANTES_SUBIENDO);
    subiendoGarfio = 1;
    if (estadoPeaton == EP_GARFIO_QUIETO) SetEstado(EP_GARFIO_MOVIENDO);
}
