#include "Juego/Personajes/AUEsconderse.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosEscondite.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_MANEJO = 2;  // the place's handling point

}  // namespace

AUEsconderse::~AUEsconderse() { ReiniciaCampos(); }

void AUEsconderse::ReiniciaCampos()
{
    estado = ESCONDERSE_INACTIVA;
    escondite = nullptr;
    escondido = 0;
    posicionGuardada = PosMundo{};
    anguloGuardado = anguloSalida = 0;
    salirConAngulo = 0;
}

void AUEsconderse::Aborta()
{
    ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUEsconderse::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUEsconderse::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    ReiniciaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento);
}

bool AUEsconderse::IsEsconditeUsable() const
{
    if (escondido != 0 || escondite == nullptr || bicho == nullptr) return false;
    const DatosEscondite* datos = GetDatosEscondite(escondite);
    if (datos == nullptr) return false;
    return datos->soloCanijos == 0 || bicho->IsEstado(PALABRA_ENTIDAD, ESTADO_CANIJO);
}

// ---- Orders ----------------------------------------------------------------------------------------

bool AUEsconderse::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    switch (orden->tipo) {
    case V_ESCONDETE:
    case V_SAL_DEL_ESCONDITE:
    case V_SAL_DEL_ESCONDITE_CON_ANGULO:
    case V_DEJA_DE_IR:
    case V_SAL_DE_VEHICULO: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_ESCONDETE: IrAEscondite(*orden); break;
    case V_SAL_DEL_ESCONDITE:
        NotificaMundo(bicho, VOZ_HECHO);
        salirConAngulo = 0;
        Finaliza(FIN_PROPIO);
        break;
    case V_SAL_DEL_ESCONDITE_CON_ANGULO: {
        NotificaMundo(bicho, VOZ_HECHO);
        const ParametrosDireccion* d = orden->Get<ParametrosDireccion>();
        anguloSalida = d != nullptr ? static_cast<uint32_t>(d->valor) : 0;
        salirConAngulo = 1;
        Finaliza(FIN_PROPIO);
        break;
    }
    case V_SAL_DE_VEHICULO:
        salirConAngulo = 0;
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
        break;
    case V_DEJA_DE_IR: {
        const EstadoLogico* logico = bicho->GetEstadoLogico();
        if (estado == ESCONDERSE_ANDANDO && (logico == nullptr || logico->GetEstado() == EL_NORMAL)) {
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            estado = ESCONDERSE_PARANDO;
        } else {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    default: break;
    }
    return true;
}

void AUEsconderse::IrAEscondite(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    escondite = p != nullptr ? p->bicho : nullptr;
    if (escondido != 0 || !IsEsconditeUsable()) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    if (compor->IrAPuntoManejo(escondite, orden.correr == 1, APROXIMACION_MANEJO) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    estado = ESCONDERSE_ANDANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

bool AUEsconderse::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != MENSAJE_ESCONDIDO_AL_INICIO) return AccionUsuario::ProcesaMensaje(codigo, datos);
    Bicho* lugar = static_cast<Bicho*>(datos);
    if (lugar == nullptr || bicho == nullptr) return true;
    lugar->RecibeEvento(EVENTO_ENTRA_EN_ESCONDITE, bicho);
    lugar->RecibeEvento(EVENTO_ESCONDE, bicho);
    // Hidden only when the place took the character in.
    if (bicho->GetEscondite() != lugar) return true;
    escondite = lugar;
    escondido = 1;
    estado = ESCONDERSE_ESCONDIDO;
    return true;
}

// ---- The tick --------------------------------------------------------------------------------------

void AUEsconderse::Esconde()
{
    if (!IsEsconditeUsable()) {
        Finaliza(FIN_PROPIO);
        return;
    }
    const Vector3D& p = bicho->GetPosicion();
    posicionGuardada = {p.x, p.y, p.z, bicho->GetPoligono()};
    anguloGuardado = bicho->GetAngulo();
    escondite->RecibeEvento(EVENTO_ESCONDE, bicho);
    // A place that refuses the character (full, or not for it) ends the action.
    if (bicho->GetEscondite() != escondite) {
        Finaliza(FIN_PROPIO);
        return;
    }
    escondido = 1;
    estado = ESCONDERSE_ESCONDIDO;
}

void AUEsconderse::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case ESCONDERSE_ANDANDO:
        if (movimiento == GM_EN_CURSO) {
            if (!IsEsconditeUsable()) Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            if (!IsEsconditeUsable()) {
                Finaliza(FIN_PROPIO);
                break;
            }
            const Vector3D& a = bicho->GetPosicion();
            const Vector3D& b = escondite->GetPosicion();
            compor->EncararAngulo(static_cast<uint32_t>(AnguloDeVector(b.x - a.x, b.y - a.y)));
            estado = ESCONDERSE_GIRANDO;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case ESCONDERSE_GIRANDO:
        if (movimiento == GM_CONSEGUIDO) {
            const DatosEscondite* datos = GetDatosEscondite(escondite);
            if (datos != nullptr && datos->agacharse != 0 && bicho->GetEstadoFisico() != FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_AGACHADO, nullptr);
                estado = ESCONDERSE_AGACHANDOSE;
            } else {
                Esconde();
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case ESCONDERSE_AGACHANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            Esconde();
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case ESCONDERSE_PARANDO:
        if (movimiento != GM_EN_CURSO) Finaliza(FIN_PROPIO);
        break;
    default: break;  // hidden: the place keeps the character
    }
}

void AUEsconderse::Finaliza(int32_t /*motivo*/)
{
    if (escondido != 0 && escondite != nullptr && bicho != nullptr) {
        PeticionEscondite peticion;
        peticion.bicho = bicho;
        if (salirConAngulo != 0) {
            peticion.angulo = anguloSalida;
            escondite->RecibeEvento(EVENTO_SACA_CON_ANGULO, &peticion);
        } else if (posicionGuardada.poligono != nullptr) {
            peticion.posicion = posicionGuardada;
            peticion.angulo = anguloGuardado - ANGULO_180;
            escondite->RecibeEvento(EVENTO_SACA_EN_POSICION, &peticion);
        } else {
            escondite->RecibeEvento(EVENTO_SACA_CON_ANGULO, &peticion);
        }
        // A place that could not bring the character out keeps it: the action stays, hidden.
        if (bicho->GetEscondite() == escondite) return;
    }
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    ReiniciaCampos();
}

int32_t AUEsconderse::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    parametros->PonCapacidad(CAPACIDAD_ESCONDERSE);
    if (escondido != 0) {
        parametros->PonCapacidad(CAPACIDAD_ESCONDIDO);
        parametros->escondite = escondite;
    }
    return r;
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t AUEsconderse::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{posicionGuardada.x, posicionGuardada.y, posicionGuardada.z};
    PoligonoMapa* poligono = posicionGuardada.poligono;
    bool ok = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
              GrabaCargaPunteroBicho(direccion, &escondite, flujo) == 0 &&
              GrabaCargaValor(direccion, &escondido, flujo) == 0 &&
              GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) == 0 &&
              GrabaCargaValor(direccion, &salirConAngulo, flujo) == 0 &&
              GrabaCargaValor(direccion, &anguloGuardado, flujo) == 0 &&
              GrabaCargaValor(direccion, &anguloSalida, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= ESCONDERSE_INACTIVA && estado <= ESCONDERSE_PARANDO && escondido <= 1 && salirConAngulo <= 1;
    if (!ok) {
        // A load that fails leaves nothing half read.
        ReiniciaCampos();
        LimpiaEnlaces();
        return 1;
    }
    posicionGuardada = {punto.x, punto.y, punto.z, poligono};
    return 0;
}
