#include "Juego/Personajes/AUAcuchillar.h"

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t SONIDO_CUCHILLO = CodigoCuatro("CUCH");
constexpr float VOLUMEN_CUCHILLO = 0.75f;
constexpr int32_t PLANTILLA_PUNALADA = 2;
constexpr int32_t PLANTILLA_CUELLO = 3;
// The strike lands this many frames before the animation's event.
constexpr int32_t FRAMES_ANTES_DEL_EVENTO = 4;
// A stab from behind: the victim's heading within 23 degrees of the approach direction, and the
// height within 10.
constexpr uint32_t ANGULO_ESPALDA = uint32_t(23.0 * 2147483648.0 / 180.0);
constexpr float ALTURA_ESPALDA = 10.0f;
// A victim marked down.
constexpr uint32_t MARCADO_EN_SUELO = 0x8000000u | 0x80000u;
constexpr uint32_t MARCADO2_EN_SUELO = 0x2;

uint32_t DiferenciaAngulos(uint32_t a, uint32_t b)
{
    const int32_t d = static_cast<int32_t>(a - b);
    if (d == INT32_MIN) return 0x7fffffffu;
    return static_cast<uint32_t>(d < 0 ? -d : d);
}

}  // namespace

void AUAcuchillar::LimpiaCampos()
{
    estado = ACUCHILLAR_QUIETO;
    victima = nullptr;
    correr = 0;
    frameGolpe = 0;
    golpeDado = 0;
    animacion = -1;
}

void AUAcuchillar::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUAcuchillar::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    const int32_t r = AccionUsuario::Configura(nodo);
    if (r != 0) return r;
    if (PrecargaSonido(SONIDO_CUCHILLO) != 0) {
        AccionUsuario::Aborta();
        return 1;
    }
    return 0;
}

int32_t AUAcuchillar::EstadoLogicoDe(const Bicho* b) const
{
    const EstadoLogico* logico = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return logico != nullptr ? logico->GetEstado() : -1;
}

bool AUAcuchillar::IsAcuchillablePorDetras() const
{
    if (victima == nullptr || bicho == nullptr) return false;
    if (bicho->GetEstadoFisico() == FST_AGACHADO || victima->GetPortador() != nullptr) return false;
    const Vector3D& a = bicho->GetPosicion();
    const Vector3D& v = victima->GetPosicion();
    const float altura = v.z - a.z;
    if (!(altura > -ALTURA_ESPALDA && altura < ALTURA_ESPALDA)) return false;
    const uint32_t direccion = AnguloEntrePuntos(v.x, v.y, v.z, a.x, a.y);
    return DiferenciaAngulos(victima->GetAngulo(), direccion) < ANGULO_ESPALDA;
}

bool AUAcuchillar::IsVictimaEnSuelo() const
{
    if (victima->IsEstado(PALABRA_MARCADO, MARCADO_EN_SUELO) || victima->IsEstado(PALABRA_MARCADO_2, MARCADO2_EN_SUELO))
        return true;
    const int32_t logico = EstadoLogicoDe(victima);
    if (logico >= 0) return logico == EL_TUMBADO || logico == EL_AGACHADO;
    const int32_t fisico = victima->GetEstadoFisico();
    return fisico == FST_AGACHADO || fisico == FST_TUMBADO;
}

void AUAcuchillar::Golpea()
{
    if (victima == nullptr) return;
    const Vector3D& p = bicho->GetPosicion();
    ReproduceSonidoNombrado(SONIDO_CUCHILLO, p, bicho->GetEscenario(), bicho->GetNombre(), VOLUMEN_CUCHILLO);
    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_PUNALADA);
    ImpactoBicho impacto;
    impacto.fuente = bicho;
    impacto.descriptor = &descriptor;
    impacto.x = p.x;
    impacto.y = p.y;
    impacto.z = p.z;
    impacto.poligono = bicho->GetPoligono();
    victima->RecibeEvento(EVENTO_IMPACTO, &impacto);
    golpeDado = 1;
}

void AUAcuchillar::SueltaVictima()
{
    if (victima == nullptr) return;
    victima->RecibeEvento(EVENTO_LIBERADA, bicho);
    victima->SetMotorEvitaBichos(1);
    bicho->SetMotorEvitaBichos(1);
}

void AUAcuchillar::Acuchilla(const Orden* orden)
{
    if (estado == ACUCHILLAR_APUNALANDO || estado == ACUCHILLAR_CUELLO) {
        if (estado == ACUCHILLAR_CUELLO) compor->DesenganchaAnimacion();
        compor->ParaAnimacion();
        if (golpeDado == 0 && victima != nullptr) Golpea();
        compor->ActivaAnclaje(animacion);
    }
    SueltaVictima();
    const ParametrosBicho* p = orden->Get<ParametrosBicho>();
    Bicho* nueva = p != nullptr ? p->bicho : nullptr;
    if (nueva == nullptr || !nueva->IsEstado(PALABRA_CONTROL, CONTROL_ACUCHILLABLE)) {
        victima = nullptr;
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    victima = nueva;
    golpeDado = 0;
    victima->RecibeEvento(EVENTO_ELEGIDA, bicho);
    SeleccionaObjetoDeTipo(bicho, OBJ_CUCHILLO, true);

    const int32_t marcha = compor->GetEstadoLogicoMarcha();
    const bool quiereCorrer = orden->correr == 1;
    int32_t fallo = 1;
    if (bicho->GetEstadoFisico() != FST_AGACHADO && victima->GetPortador() == nullptr)
        fallo = compor->SigueListaPuntos(victima, quiereCorrer, marcha, APROXIMACION_ESPALDA);
    if (fallo != 0) fallo = compor->SigueListaPuntos(victima, quiereCorrer, marcha, APROXIMACION_LADO);
    if (fallo != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = ACUCHILLAR_APROXIMANDO;
    correr = quiereCorrer ? 1 : 0;
    compor->SetEnAccion(true);
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

bool AUAcuchillar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_ACUCHILLA: Acuchilla(orden); return true;
    case V_DEJA_DE_IR:
        if (estado >= ACUCHILLAR_APROXIMANDO && estado <= ACUCHILLAR_A_ESPALDA) {
            if (EstadoLogicoDe(bicho) != EL_NORMAL && EstadoLogicoDe(bicho) >= 0) {
                Finaliza(FIN_PROPIO);
            } else {
                estado = ACUCHILLAR_PARANDO;
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            }
        }
        return true;
    default: return false;
    }
}

void AUAcuchillar::Apunala()
{
    victima->SetMotorEvitaBichos(0);
    bicho->SetMotorEvitaBichos(0);
    compor->EncararPunto(victima->GetPosicion());
    const bool enSuelo = IsVictimaEnSuelo();
    const int32_t propio = EstadoLogicoDe(bicho);
    const bool agachado = propio == EL_TUMBADO || propio == EL_AGACHADO || propio > EL_MEDIA_ALTURA;
    const char* nombre = agachado ? (enSuelo ? "CUCH_EN_TIERRA_A_EN_TIERRA" : "CUCHILLO_EN_TIERRA")
                                  : (enSuelo ? "CUCHILLO_ENEMIGO_EN_TIERRA" : "CUCHILLO_COSTADO");
    animacion = GetIndiceAnimacion(nombre);
    compor->PonAnimacionAvance(animacion);
    compor->PonAnimacion(animacion);
    const bool conMarcas = animacion >= 0 && compor->TieneMarcasAnimacion(animacion);
    frameGolpe = conMarcas ? bicho->GetFrameEventoAnimacion(animacion, nullptr) - FRAMES_ANTES_DEL_EVENTO : 0;
    victima->RecibeEvento(EVENTO_ACUCHILLADA, bicho);
    estado = ACUCHILLAR_APUNALANDO;
    if (!conMarcas) Golpea();
}

void AUAcuchillar::ApunalaCuello()
{
    victima->SetMotorEvitaBichos(0);
    bicho->SetMotorEvitaBichos(0);
    compor->NotificaBichoAnimacion(victima);
    animacion = GetIndiceAnimacion("CUCHILLO_CUELLO");
    int32_t anclaje = 0;
    compor->GetAnclaje(&anclaje, 0);
    compor->EncararAngulo(victima->GetAngulo() + static_cast<uint32_t>(anclaje));
    compor->PonAnimacion(animacion);
    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_CUELLO);
    ImpactoBicho impacto;
    impacto.fuente = bicho;
    impacto.descriptor = &descriptor;
    const Vector3D& p = bicho->GetPosicion();
    impacto.x = p.x;
    impacto.y = p.y;
    impacto.z = p.z;
    impacto.poligono = bicho->GetPoligono();
    victima->RecibeEvento(EVENTO_IMPACTO, &impacto);
    frameGolpe = compor->GetNumFramesAnimacion(animacion);
    golpeDado = 1;
    estado = ACUCHILLAR_CUELLO;
}

void AUAcuchillar::Paso()
{
    Limpia();
    if (estado == ACUCHILLAR_QUIETO || bicho == nullptr || compor == nullptr) return;
    const bool golpeando = estado == ACUCHILLAR_APUNALANDO || estado == ACUCHILLAR_CUELLO;
    if (victima == nullptr || (!golpeando && victima->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO)) ||
        !bicho->TieneObjetoDeTipo(OBJ_CUCHILLO)) {
        Finaliza(FIN_PROPIO);
        return;
    }
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case ACUCHILLAR_APROXIMANDO:
        if (movimiento == GM_CONSEGUIDO) {
            const int32_t marcha = compor->GetEstadoLogicoMarcha();
            if (IsAcuchillablePorDetras() &&
                compor->SigueListaPuntos(victima, correr != 0, marcha, APROXIMACION_ESPALDA) == 0) {
                estado = ACUCHILLAR_A_ESPALDA;
            } else {
                estado = ACUCHILLAR_A_LADO;
                compor->SigueListaPuntos(victima, correr != 0, marcha, APROXIMACION_LADO);
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        return;
    case ACUCHILLAR_A_LADO:
        if (movimiento == GM_CONSEGUIDO)
            Apunala();
        else if (movimiento == GM_FALLIDO)
            Finaliza(FIN_PROPIO);
        return;
    case ACUCHILLAR_A_ESPALDA:
        if (movimiento == GM_CONSEGUIDO) {
            const int32_t v = EstadoLogicoDe(victima);
            const bool victimaDePie =
                v == EL_NORMAL || v == EL_VENTANA_LATERAL || v == EL_PARAPETADO_DE_PIE || v == EL_MEDIA_ALTURA || v < 0;
            const int32_t propio = EstadoLogicoDe(bicho);
            if ((propio == EL_NORMAL || propio < 0) && victimaDePie)
                ApunalaCuello();
            else
                Apunala();
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        return;
    case ACUCHILLAR_APUNALANDO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) {
            Finaliza(FIN_PROPIO);
            return;
        }
        if (golpeDado == 0 && compor->IsEnFrame(animacion, frameGolpe)) Golpea();
        return;
    case ACUCHILLAR_CUELLO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) Finaliza(FIN_PROPIO);
        return;
    case ACUCHILLAR_PARANDO:
        if (movimiento != GM_EN_CURSO) Finaliza(FIN_PROPIO);
        return;
    default: return;
    }
}

void AUAcuchillar::Finaliza(int32_t motivo)
{
    if (bicho == nullptr || compor == nullptr) {
        LimpiaCampos();
        return;
    }
    SueltaVictima();
    compor->DetieneMovimiento();
    compor->SetEnAccion(false);
    compor->DesenganchaAnimacion();
    if (motivo == FIN_ORDEN || motivo == FIN_ORDEN_CORRIENDO) {
        compor->ParaAnimacion();
        if ((estado == ACUCHILLAR_APUNALANDO || estado == ACUCHILLAR_CUELLO) && golpeDado == 0) {
            Golpea();
            compor->ActivaAnclaje(animacion);
        }
    } else if (motivo != FIN_MUERTE) {
        compor->ParaAnimacion();
    }
    SeleccionaObjetoDeTipo(bicho, OBJ_CUCHILLO, false);
    victima = nullptr;
    estado = ACUCHILLAR_QUIETO;
    golpeDado = 0;
    animacion = -1;
}

int32_t AUAcuchillar::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t entregado = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && bicho != nullptr && bicho->TieneObjetoDeTipo(OBJ_CUCHILLO))
        parametros->accionesPosibles1 |= BIT_CUCHILLO;
    return entregado;
}

int32_t AUAcuchillar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaBicho(direccion, &victima, flujo) != 0) {
        LimpiaCampos();
        Aborta();
        return 1;
    }
    uint8_t reservado = 0;
    if (GrabaCargaValor(direccion, &correr, flujo) != 0 || GrabaCargaValor(direccion, &reservado, flujo) != 0 ||
        GrabaCargaValor(direccion, &frameGolpe, flujo) != 0 || GrabaCargaValor(direccion, &golpeDado, flujo) != 0 ||
        GrabaCargaValor(direccion, &animacion, flujo) != 0 || estado < ACUCHILLAR_QUIETO ||
        estado > ACUCHILLAR_PARANDO) {
        LimpiaCampos();
        return 1;
    }
    return 0;
}
