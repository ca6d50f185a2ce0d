#include "Juego/Personajes/AUNadar.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/ConstantesPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Personajes/AUUsarTransfer.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

void AUNadar::LimpiaCampos()
{
    estado = NADAR_QUIETO;
    puntoSalida = Vector3D{0.0f, 0.0f, 0.0f};
    poligonoSalida = nullptr;
    transfer = nullptr;
}

int32_t AUNadar::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    soloDeBuzo = 0;
    const int32_t r = AccionUsuario::Configura(nodo);
    soloDeBuzo = nodo != nullptr && nodo->GetBool("SOLO_DE_BUZO", false) ? 1 : 0;
    return r;
}

bool AUNadar::CruzaPoligonoTransfer(Bicho* personaje)
{
    PoligonoMapa* suelo = personaje != nullptr ? personaje->GetPoligono() : nullptr;
    if (suelo == nullptr || (suelo->flags & POLIGONO_AUTOTRANSFER_PEATONES) == 0) return false;
    const Vector3D p = personaje->GetPosicion();
    const float objetivo[3] = {p.x, p.y, p.z};
    const uint32_t angulo = GetAnguloCamaraVisor();
    personaje->SetApoyoSuelo(suelo);
    if (Motor* motor = personaje->GetMotor()) motor->UsaAutoTransfer();
    CamaraSigueBicho(personaje, objetivo, angulo);
    return true;
}

bool AUNadar::UsaTransferAcuatico(Bicho* personaje, Bicho* paso)
{
    const DatosPuerta* datos = GetDatosPuertaDe(paso);
    Motor* motor = personaje != nullptr ? personaje->GetMotor() : nullptr;
    if (datos == nullptr || motor == nullptr || datos->IsAbierta() || datos->bloqueada != 0) return false;
    int32_t modo = 0;
    switch (datos->modoAlEntrar) {
    case AUUsarTransfer::PASO_ANDANDO: modo = COLOCA_DE_PIE; break;
    case AUUsarTransfer::PASO_BUCEANDO:
        if (motor->PuedeSumergirse(&datos->posicionSalida, datos->escenarioSalida) == nullptr) return false;
        modo = COLOCA_BUCEANDO;
        break;
    case AUUsarTransfer::PASO_AGACHADO: modo = COLOCA_AGACHADO; break;
    default: return false;
    }
    const bool colocado =
        motor->IrAPosicionEscenario(datos->poligonoSalida, &datos->posicionSalida, datos->anguloSalida, true, modo);
    CamaraSigueBichoPorPaso(personaje, paso, false);
    return colocado;
}

bool AUNadar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_NADA_A_PUNTO: NadaAPunto(*orden); return true;
    case V_SAL_DEL_AGUA_EN_PUNTO: SalDelAgua(*orden); return true;
    case V_PARA_NADAR:
        NotificaMundo(bicho, VOZ_HECHO);
        Termina();
        return true;
    case V_USA_TRANSFER_ACUATICO: UsaTransfer(*orden); return true;
    case V_DEJA_DE_IR: DejaDeIr(); return true;
    default: return false;
    }
}

void AUNadar::NadaAPunto(const Orden& orden)
{
    const ParametrosPunto* punto = orden.Get<ParametrosPunto>();
    if (estado == NADAR_SALIENDO || estado == NADAR_ENTRANDO || punto == nullptr || punto->pos.poligono == nullptr)
        return;
    if (compor->IrAPunto(punto->pos, orden.correr == 1, compor->GetEstadoLogicoMarcha()) != 0) {
        NotificaMundo(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    estado = bicho->GetEstadoFisico() == FST_NADANDO ? NADAR_NADANDO : NADAR_ANDANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUNadar::EligePostura(bool correr)
{
    if (GetIdentidadBicho(bicho) == ALIADO_BRUNDO) return;
    EstadoLogico* logico = bicho->GetEstadoLogico();
    if (correr) {
        bicho->QuitaEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
        if (logico != nullptr) logico->SetEstado(EL_NORMAL, nullptr);
    } else {
        bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
        if (logico != nullptr) logico->SetEstado(EL_AGACHADO, nullptr);
    }
}

void AUNadar::SalDelAgua(const Orden& orden)
{
    const ParametrosPunto* punto = orden.Get<ParametrosPunto>();
    if (punto != nullptr) {
        puntoSalida = Vector3D{punto->pos.x, punto->pos.y, punto->pos.z};
        poligonoSalida = punto->pos.poligono;
    }
    if (estado == NADAR_SALIENDO || estado == NADAR_ENTRANDO || poligonoSalida == nullptr) return;
    EligePostura(orden.correr == 1);
    const PosMundo destino{puntoSalida.x, puntoSalida.y, puntoSalida.z, poligonoSalida};
    if (compor->IrAPunto(destino, orden.correr == 1, compor->GetEstadoLogicoMarcha()) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    estado = NADAR_A_SALIDA;
}

void AUNadar::UsaTransfer(const Orden& orden)
{
    if (estado == NADAR_SALIENDO || estado == NADAR_ENTRANDO) return;
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    transfer = p != nullptr ? p->bicho : nullptr;
    const DatosPuerta* datos = GetDatosPuertaDe(transfer);
    if (datos != nullptr && !datos->IsAbierta() && datos->bloqueada == 0) {
        EligePostura(orden.correr == 1);
        const Vector3D& pos = transfer->GetPosicion();
        const PosMundo destino{pos.x, pos.y, pos.z, transfer->GetPoligono()};
        if (compor->IrAPunto(destino, orden.correr == 1, compor->GetEstadoLogicoMarcha()) == 0) {
            AceptaOrden(bicho, VOZ_EMPEZAR);
            compor->SetEnAccion(true);
            estado = NADAR_A_TRANSFER;
            return;
        }
    }
    RechazaOrden(bicho, VOZ_RECHAZO);
    Termina();
}

void AUNadar::DejaDeIr()
{
    if (estado == NADAR_ANDANDO) {
        const EstadoLogico* logico = bicho->GetEstadoLogico();
        if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
            Termina();
            return;
        }
        estado = NADAR_PARANDO;
        compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
    } else if (estado == NADAR_NADANDO || estado == NADAR_A_SALIDA) {
        Termina();
    }
}

void AUNadar::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    Motor* motor = bicho->GetMotor();
    const int32_t estadoMotor = motor != nullptr ? motor->GetEstadoMovimiento() : MOV_BLOQUEADO;
    switch (estado) {
    case NADAR_ANDANDO:
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) Termina();
        break;
    case NADAR_NADANDO:
        if (movimiento == GM_CONSEGUIDO) CruzaPoligonoTransfer(bicho);
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) Termina();
        break;
    case NADAR_A_SALIDA:
        if (movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (poligonoSalida == nullptr || motor == nullptr) {
                Termina();
                break;
            }
            // The posture chosen with the exit order: crouched or standing, when the floor allows it.
            const bool agachado = bicho->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
            if (!(agachado ? motor->PuedeEstarEnPostura11() : motor->PuedeEstarNormal())) {
                Termina();
                break;
            }
            if (agachado)
                motor->PonPostura11();
            else
                motor->PonPosturaNormal();
            compor->SetEnAccion(true);
            estado = NADAR_SALIENDO;
        }
        break;
    case NADAR_PARANDO:
        if (movimiento == GM_CONSEGUIDO) Termina();
        break;
    case NADAR_SALIENDO:
        if (estadoMotor == MOV_TERMINADO) Termina();
        break;
    case NADAR_ENTRANDO:
        if (estadoMotor == MOV_TERMINADO || estadoMotor == MOV_BLOQUEADO) Termina();
        break;
    case NADAR_A_TRANSFER:
        if (movimiento == GM_CONSEGUIDO && transfer != nullptr) {
            UsaTransferAcuatico(bicho, transfer);
            Termina();
        } else if (movimiento == GM_FALLIDO || transfer == nullptr) {
            Termina();
        }
        break;
    default: break;
    }
}

void AUNadar::Finaliza(int32_t /*motivo*/)
{
    estado = NADAR_QUIETO;
    if (compor != nullptr) compor->DetieneMovimiento();
    LimpiaCampos();
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUNadar::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    if (portados == nullptr || portados->TieneTipo(TIPO_PROHIBIDO_1) || portados->TieneTipo(TIPO_PROHIBIDO_2)) return r;
    if (soloDeBuzo == 0 || (compor != nullptr && (compor->GetFlags() & FL_DE_BUZO) != 0))
        parametros->accionesPosibles5 |= PUEDE_NADAR;
    return r;
}

int32_t AUNadar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        LimpiaCampos();
        soloDeBuzo = 0;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    uint32_t reservado[3] = {0, 0, 0};
    PoligonoMapa* poligonoReservado = nullptr;
    const auto reservados = [&] {
        for (uint32_t& r : reservado) {
            r = 0;
            if (GrabaCargaValor(direccion, &r, flujo) != 0) return false;
        }
        return true;
    };
    bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 && reservados() &&
                GrabaCargaValor(direccion, &puntoSalida.x, flujo) == 0 &&
                GrabaCargaValor(direccion, &puntoSalida.y, flujo) == 0 &&
                GrabaCargaValor(direccion, &puntoSalida.z, flujo) == 0 && reservados();
    poligonoReservado = nullptr;
    bien = bien && GrabaCargaPunteroPoligono(direccion, &poligonoReservado, flujo) == 0 &&
           GrabaCargaPunteroPoligono(direccion, &poligonoSalida, flujo) == 0;
    poligonoReservado = nullptr;
    bien = bien && GrabaCargaPunteroPoligono(direccion, &poligonoReservado, flujo) == 0;
    reservado[0] = 0;
    bien = bien && GrabaCargaValor(direccion, &reservado[0], flujo) == 0 &&
           GrabaCargaValor(direccion, &soloDeBuzo, flujo) == 0 && GrabaCargaBicho(direccion, &transfer, flujo) == 0;
    const bool valido = (estado >= NADAR_QUIETO && estado <= NADAR_A_TRANSFER && estado != 4);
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
