#include "Juego/Personajes/AUDetectarExplosivos.h"

#include <cstring>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t TIPO_MINA = 39;
constexpr int32_t TIPO_MINA_CONTRACARRO = 40;

// The squared detection radius the detector's behaviour keeps as the first word of its data.
float RadioCuadradoDe(const Bicho* detector)
{
    float valor = 0.0f;
    if (detector->GetDatosTipo() != nullptr) std::memcpy(&valor, detector->GetDatosTipo(), sizeof valor);
    return valor;
}

}  // namespace

AUDetectarExplosivos::~AUDetectarExplosivos() { LimpiaCampos(); }

void AUDetectarExplosivos::LimpiaCampos()
{
    estado = DETECTOR_QUIETO;
    radioCuadrado = 0.0f;
    destino = PosMundo{};
    correr = 0;
}

void AUDetectarExplosivos::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUDetectarExplosivos::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUDetectarExplosivos::Barre(Bicho* personaje, float radioCuadrado, CLista<Bicho*>& bichos)
{
    int32_t reveladas = 0;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&bichos, true); !it.IsFinal(); it.Avanza()) {
        Bicho* b = it.Actual();
        // The kind first: the reach reads the radius from the kind data of a mine only.
        if (b == nullptr || (b->GetTipoCompor() != TIPO_MINA && b->GetTipoCompor() != TIPO_MINA_CONTRACARRO)) continue;
        if (DistanciaCuadDentroDeRadio(personaje, b) >= radioCuadrado) continue;
        b->RecibeEvento(EVENTO_DETECTADA, nullptr);
        ++reveladas;
    }
    it.Termina();
    return reveladas;
}

int32_t AUDetectarExplosivos::Barre()
{
    if (g_Mundo == nullptr || bicho == nullptr) return 0;
    return Barre(bicho, radioCuadrado, g_Mundo->Listas().GetBichos().GetElementos());
}

Bicho* AUDetectarExplosivos::TomaDetector()
{
    Bicho* detector = SeleccionaObjetoDeTipo(bicho, TIPO_DETECTOR, true);
    if (detector != nullptr) radioCuadrado = RadioCuadradoDe(detector);
    return detector;
}

void AUDetectarExplosivos::VariacionAndar(uint32_t variacion)
{
    if (Motor* motor = MotorDe(bicho)) {
        motor->SetTipoMarcha(variacion);
        motor->PonPosturaNormal();
    }
}

void AUDetectarExplosivos::Anda(const PosMundo& pos, bool corre)
{
    compor->SetEnAccion(true);
    compor->IrAPunto(pos, corre, compor->GetEstadoLogicoMarcha());
    estado = DETECTOR_ANDANDO;
}

bool AUDetectarExplosivos::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_DETECTA_EXPLOSIVOS:
    case V_VETE_A_PUNTO_DETECTANDO:
    case V_GUARDA_DETECTOR:
    case V_DEJA_DE_IR: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_DETECTA_EXPLOSIVOS: SacaDetector(); break;
    case V_VETE_A_PUNTO_DETECTANDO: AndaDetectando(*orden); break;
    case V_GUARDA_DETECTOR:
        compor->PonAnimacion(ANIM_GUARDAR_DETECTOR);
        estado = DETECTOR_GUARDANDO;
        NotificaMundo(bicho, VOZ_HECHO);
        break;
    default:
        if (estado == DETECTOR_ANDANDO) {
            compor->DetieneMovimiento();
            estado = DETECTOR_FUERA;
        } else {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    return true;
}

void AUDetectarExplosivos::SacaDetector()
{
    if (TomaDetector() == nullptr) return;
    if (estado != DETECTOR_QUIETO) {
        Barre();
        VariacionAndar(VARIACION_DETECTOR);
        estado = DETECTOR_FUERA;
        return;
    }
    const EstadoLogico* logico = bicho->GetEstadoLogico();
    if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
        compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
        estado = DETECTOR_LEVANTANDOSE;
    } else {
        AceptaOrden(bicho, VOZ_EMPEZAR);
        compor->PonAnimacion(ANIM_SACAR_DETECTOR);
        estado = DETECTOR_SACANDO;
    }
}

void AUDetectarExplosivos::AndaDetectando(const Orden& orden)
{
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    const PosMundo pos = p != nullptr ? p->pos : PosMundo{};
    if (estado == DETECTOR_QUIETO) {
        if (TomaDetector() == nullptr) return;
        destino = pos;
        correr = orden.correr == 1 ? 1 : 0;
        compor->PonAnimacion(ANIM_SACAR_DETECTOR);
        estado = DETECTOR_SACANDO_PARA_ANDAR;
        return;
    }
    if (estado == DETECTOR_LEVANTANDOSE || estado == DETECTOR_GUARDANDO) return;
    if (estado == DETECTOR_SACANDO || estado == DETECTOR_SACANDO_PARA_ANDAR) {
        Barre();
        VariacionAndar(VARIACION_DETECTOR);
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    Anda(pos, orden.correr == 1);
}

void AUDetectarExplosivos::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case DETECTOR_ANDANDO:
        Barre();
        if (compor->GetEstadoMovimiento() != GM_EN_CURSO) estado = DETECTOR_FUERA;
        break;
    case DETECTOR_LEVANTANDOSE:
        if (compor->GetEstadoMovimiento() == GM_CONSEGUIDO) {
            compor->PonAnimacion(ANIM_SACAR_DETECTOR);
            estado = DETECTOR_SACANDO;
        }
        break;
    case DETECTOR_SACANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        Barre();
        VariacionAndar(VARIACION_DETECTOR);
        estado = DETECTOR_FUERA;
        break;
    case DETECTOR_SACANDO_PARA_ANDAR:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        VariacionAndar(VARIACION_DETECTOR);
        Barre();
        Anda(destino, correr != 0);
        break;
    case DETECTOR_GUARDANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        VariacionAndar(VARIACION_DETECTOR);
        Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUDetectarExplosivos::Finaliza(int32_t motivo)
{
    if (motivo != FIN_ORDEN && compor != nullptr) {
        if (estado != DETECTOR_GUARDANDO) {
            // The detector is put away first; the action ends with that animation.
            compor->PonAnimacion(ANIM_GUARDAR_DETECTOR);
            estado = DETECTOR_GUARDANDO;
            return;
        }
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) return;
    }
    if (compor != nullptr) compor->DetieneMovimiento();
    estado = DETECTOR_QUIETO;
    if (motivo != FIN_MUERTE) {
        if (compor != nullptr) compor->ParaAnimacion();
        VariacionAndar(0);
    }
    if (bicho != nullptr) SeleccionaObjetoDeTipo(bicho, TIPO_DETECTOR, false);
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUDetectarExplosivos::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && bicho != nullptr && bicho->TieneObjetoDeTipo(TIPO_DETECTOR))
        parametros->accionesPosibles1 |= PUEDE_DETECTAR;
    return r;
}

int32_t AUDetectarExplosivos::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* poligono = destino.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &radioCuadrado, flujo) != 0 ||
        GrabaCargaValor(direccion, &correr, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        (direccion == CARGA && (estado < DETECTOR_QUIETO || estado > DETECTOR_GUARDANDO))) {
        LimpiaCampos();
        Aborta();
        return 1;
    }
    destino = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}
