#include "Juego/Personajes/AUBucear.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/CamaraBicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Personajes/AUNadar.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

int32_t EscenarioBuceoDe(const PoligonoMapa* poligono)
{
    return g_Mundo != nullptr && poligono != nullptr ? g_Mundo->GetEscenarioBuceo(poligono) : -1;
}

int32_t EscenarioSalidaDe(int32_t escenario)
{
    return g_Mundo != nullptr ? g_Mundo->GetEscenarioSalidaBuceo(escenario) : -1;
}

// The point of the water surface of scene `escenario` over the character.
Vector3D PuntoSuperficieSobre(const Bicho* personaje, int32_t escenario)
{
    Vector3D punto = personaje->GetPosicion();
    ListaEscenarios* lista = GetEscenariosMundoEnCurso();
    const Escenario* e = lista != nullptr ? lista->GetEscenario(escenario) : nullptr;
    if (e != nullptr) punto.z = e->GetZSuperficie(personaje->GetPoligono(), punto);
    return punto;
}

}  // namespace

uint32_t AUBucear::PalabraTeclas(const uint8_t teclas[7])
{
    static constexpr uint32_t BITS[7] = {CONTROL_GIRA_DERECHA,   CONTROL_GIRA_IZQUIERDA, CONTROL_ADELANTE,
                                         CONTROL_ATRAS,          CONTROL_ACCION,         CONTROL_LATERAL_IZQUIERDA,
                                         CONTROL_LATERAL_DERECHA};
    uint32_t palabra = 0;
    for (int32_t i = 0; i < 7; ++i)
        if (teclas[i] != 0) palabra |= BITS[i];
    return palabra;
}

void AUBucear::LimpiaCampos()
{
    estado = BUCEAR_QUIETO;
    escenarioBuceo = -1;
    escenarioSalida = -1;
    asomado = 0;
    tecladoActivo = 0;
    transfer = nullptr;
    puntoSuperficie = Vector3D{0.0f, 0.0f, 0.0f};
    poligonoSuperficie = nullptr;
}

int32_t AUBucear::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUBucear::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EVENTO_SUMERGIRSE) return AccionUsuario::ProcesaMensaje(codigo, datos);
    estado = BUCEAR_SUMERGIRSE;
    return true;
}

bool AUBucear::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_SUMERGETE: Sumergete(); return true;
    case V_EMERGE: Emerge(); return true;
    case V_BUCEA_A_PUNTO: BuceaAPunto(*orden); return true;
    case V_EMERGE_A_ORILLA_EN_PUNTO: return true;
    case V_PARA_BUCEAR: Termina(); return true;
    case V_BUCEA_SEGUN_TECLADO: BuceaSegunTeclado(*orden); return true;
    case V_USA_TRANSFER_SUMERGIDO: UsaTransferSumergido(*orden); return true;
    case V_ASOMA_BUCEANDO: Asoma(); return true;
    case V_DESASOMA_BUCEANDO: Desasoma(); return true;
    default: return false;
    }
}

void AUBucear::Sumergete()
{
    Motor* motor = bicho->GetMotor();
    escenarioBuceo = EscenarioBuceoDe(bicho->GetPoligono());
    if (escenarioBuceo >= 0 && motor != nullptr) {
        const Vector3D punto = PuntoSuperficieSobre(bicho, escenarioBuceo);
        if (motor->PuedeSumergirse(&punto, escenarioBuceo) != nullptr) {
            const Vector3D antes = bicho->GetPosicion();
            const float previa[3] = {antes.x, antes.y, antes.z};
            escenarioSalida = bicho->GetEscenario();
            motor->Sumerge(&punto, escenarioBuceo, 0);
            CamaraVaABicho(bicho, previa);
            asomado = 0;
        }
    }
    Termina();
}

void AUBucear::Emerge()
{
    Motor* motor = bicho->GetMotor();
    escenarioSalida = EscenarioSalidaDe(bicho->GetEscenario());
    if (escenarioSalida < 0 || motor == nullptr) return;
    Vector3D copia = bicho->GetPosicion();
    if (motor->PuedeEmerger(&copia, escenarioSalida) == nullptr) return;
    compor->DetieneMovimiento();
    const Vector3D posicion = bicho->GetPosicion();
    motor->EmergeDirecto(&posicion, escenarioSalida);
    estado = BUCEAR_EMERGIENDO;
}

void AUBucear::BuceaAPunto(const Orden& orden)
{
    if (bicho->GetEstadoFisico() != FST_BUCEANDO) {
        Termina();
        return;
    }
    const ParametrosPunto* punto = orden.Get<ParametrosPunto>();
    if (punto == nullptr || punto->pos.poligono == nullptr) {
        Termina();
        return;
    }
    PosMundo destino = punto->pos;
    destino.z += ALTURA_SOBRE_FONDO;
    // A point of another scene (the surface above): the diver comes up instead.
    if (GetIndiceEscenarioPoligono(destino.poligono) != bicho->GetEscenario()) {
        Emerge();
        return;
    }
    if (!IsPoligonoValidoParaBicho(destino.poligono, bicho, 1, 0)) {
        PoligonoMapa* poligono = nullptr;
        Vector3D cerca;
        if (!BuscaPosicionValidaBicho({destino.x, destino.y, destino.z}, destino.poligono, bicho, &poligono, &cerca, 1,
                                      0) ||
            poligono == nullptr) {
            Termina();
            return;
        }
        destino = {cerca.x, cerca.y, cerca.z, poligono};
    }
    if (compor->IrAPunto(destino, orden.correr == 1, compor->GetEstadoLogicoMarcha()) != 0) {
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    estado = BUCEAR_A_PUNTO;
    asomado = 0;
}

void AUBucear::BuceaSegunTeclado(const Orden& orden)
{
    const ParametrosTeclas* teclas = orden.Get<ParametrosTeclas>();
    const uint32_t palabra = teclas != nullptr ? PalabraTeclas(teclas->teclas) : 0;
    if (palabra == 0 || palabra == CONTROL_ACCION) return;
    compor->SetEnAccion(true);
    if (Motor* motor = bicho->GetMotor()) motor->ControlManual(palabra);
    estado = BUCEAR_TECLADO;
    tecladoActivo = 1;
    asomado = 0;
}

void AUBucear::UsaTransferSumergido(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr) return;
    transfer = p->bicho;
    const DatosPuerta* datos = GetDatosPuertaDe(transfer);
    if (datos == nullptr || datos->IsAbierta() || datos->bloqueada != 0) {
        Termina();
        return;
    }
    const Vector3D& pos = transfer->GetPosicion();
    if (compor->IrAPunto({pos.x, pos.y, pos.z, transfer->GetPoligono()}, orden.correr == 1,
                         compor->GetEstadoLogicoMarcha()) != 0) {
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    estado = BUCEAR_A_TRANSFER;
}

void AUBucear::Asoma()
{
    if (EscenarioSalidaDe(bicho->GetEscenario()) == -1) return;
    compor->DetieneMovimiento();
    if (Motor* motor = bicho->GetMotor()) motor->EmergeEnSitio();
    estado = BUCEAR_ASOMANDOSE;
}

void AUBucear::Desasoma()
{
    if (poligonoSuperficie == nullptr) return;
    const float desde[3] = {puntoSuperficie.x, puntoSuperficie.y, puntoSuperficie.z};
    const Vector3D& p = bicho->GetPosicion();
    MueveCamaraVisorAPos(desde, {p.x, p.y, p.z, bicho->GetPoligono()}, GetAnguloCamaraVisor());
    asomado = 0;
}

void AUBucear::MiraSuperficie()
{
    const int32_t superficie = EscenarioSalidaDe(bicho->GetEscenario());
    GeometriaEscenario* geometria = superficie >= 0 ? GetGeometriaEscenarioMundoEnCurso(superficie) : nullptr;
    const Vector3D& p = bicho->GetPosicion();
    PoligonoMapa* poligono = geometria != nullptr ? geometria->GetPoligonoEnPunto(p.x, p.y) : nullptr;
    if (poligono != nullptr) {
        puntoSuperficie = Vector3D{p.x, p.y, poligono->GetAlturaEn(p.x, p.y)};
        poligonoSuperficie = poligono;
        const float desde[3] = {p.x, p.y, p.z};
        MueveCamaraVisorAPos(desde, {puntoSuperficie.x, puntoSuperficie.y, puntoSuperficie.z, poligono},
                             GetAnguloCamaraVisor());
        asomado = 1;
        estado = BUCEAR_QUIETO;
    }
    Termina();
}

void AUBucear::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    Motor* motor = bicho->GetMotor();
    const int32_t estadoMotor = motor != nullptr ? motor->GetEstadoMovimiento() : MOV_BLOQUEADO;
    switch (estado) {
    case BUCEAR_SUMERGIRSE: Sumergete(); break;
    case BUCEAR_A_PUNTO:
        if (movimiento == GM_CONSEGUIDO) AUNadar::CruzaPoligonoTransfer(bicho);
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) Termina();
        break;
    case BUCEAR_TECLADO:
        // Keyboard diving needs an order every tick: a tick without one ends it.
        if (tecladoActivo != 0) {
            tecladoActivo = 0;
        } else {
            AUNadar::CruzaPoligonoTransfer(bicho);
            Termina();
        }
        break;
    case BUCEAR_A_TRANSFER:
        if (transfer == nullptr) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            AUNadar::UsaTransferAcuatico(bicho, transfer);
            Termina();
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case BUCEAR_EMERGIENDO:
        if (estadoMotor == MOV_TERMINADO) {
            const Vector3D& p = bicho->GetPosicion();
            const float previa[3] = {p.x, p.y, p.z};
            CamaraVaABichoAlt(bicho, previa);
            GetServiciosMuerte().LanzaRespuestaVoz(bicho, VOZ_HECHO);
            Termina();
        } else if (estadoMotor == MOV_BLOQUEADO) {
            Termina();
        }
        break;
    case BUCEAR_ASOMANDOSE:
        if (estadoMotor == MOV_BLOQUEADO)
            Termina();
        else if (estadoMotor == MOV_TERMINADO)
            MiraSuperficie();
        break;
    default: break;
    }
}

void AUBucear::Finaliza(int32_t /*motivo*/)
{
    if (estado == BUCEAR_EMERGIENDO && bicho != nullptr)
        if (Motor* motor = bicho->GetMotor()) motor->Para();
    estado = BUCEAR_QUIETO;
    if (compor != nullptr) compor->DetieneMovimiento();
    transfer = nullptr;
    tecladoActivo = 0;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUBucear::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    parametros->accionesPosibles5 |= PUEDE_BUCEAR;
    Motor* motor = bicho->GetMotor();
    if (bicho->GetEstadoFisico() == FST_NADANDO) {
        escenarioBuceo = EscenarioBuceoDe(bicho->GetPoligono());
        if (escenarioBuceo >= 0 && motor != nullptr) {
            const Vector3D punto = PuntoSuperficieSobre(bicho, escenarioBuceo);
            if (motor->PuedeSumergirse(&punto, escenarioBuceo) != nullptr)
                parametros->accionesPosibles5 |= PUEDE_SUMERGIRSE;
        }
    } else if (bicho->GetEstadoFisico() == FST_BUCEANDO) {
        escenarioSalida = EscenarioSalidaDe(bicho->GetEscenario());
        Vector3D copia = bicho->GetPosicion();
        if (escenarioSalida >= 0 && motor != nullptr && motor->PuedeEmerger(&copia, escenarioSalida) != nullptr)
            parametros->accionesPosibles5 |= PUEDE_EMERGER;
        if (asomado != 0) parametros->salidasVentana |= ASOMADO_BUCEANDO;
    }
    return r;
}

int32_t AUBucear::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0;
    for (int32_t i = 0; i < 3 && bien; ++i) {
        uint32_t reservado = 0;
        bien = GrabaCargaValor(direccion, &reservado, flujo) == 0;
    }
    PoligonoMapa* poligonoReservado = nullptr;
    bien = bien && GrabaCargaPunteroPoligono(direccion, &poligonoReservado, flujo) == 0 &&
           GrabaCargaValor(direccion, &escenarioBuceo, flujo) == 0 &&
           GrabaCargaValor(direccion, &escenarioSalida, flujo) == 0 &&
           GrabaCargaValor(direccion, &asomado, flujo) == 0 && GrabaCargaValor(direccion, &tecladoActivo, flujo) == 0 &&
           GrabaCargaBicho(direccion, &transfer, flujo) == 0 &&
           GrabaCargaPosMundo(direccion, &puntoSuperficie, &poligonoSuperficie, flujo) == 0;
    const bool valido = estado >= BUCEAR_QUIETO && estado <= BUCEAR_ASOMANDOSE && estado != 3;
    if (!bien || !valido) {
        // A save that fails leaves the action as it was.
        if (direccion == CARGA) {
            LimpiaCampos();
            LimpiaEnlaces();
        }
        return 1;
    }
    return 0;
}
