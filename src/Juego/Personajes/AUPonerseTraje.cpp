#include "Juego/Personajes/AUPonerseTraje.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

namespace {

// The suit each order asks for: type and rank.
struct TrajePedido {
    int32_t orden;
    int32_t tipo;
    int32_t rango;
};

constexpr TrajePedido TRAJES_PEDIDOS[] = {
    {V_PONTE_TRAJENIEVE, TRAJE_NIEVE, 0},
    {V_PONTE_TRAJE_BUZO, TRAJE_BUZO, 0},
    {V_PONTE_TRAJE_PRESO, TRAJE_PRESO, 0},
    {V_PONTE_VESTIDOMIRELDA, TRAJE_VESTIDO_MIRELDA, 0},
    {V_USA_DISFRAZ_SOLDADO, TRAJE_TIPO_UNIFORME, 1},
    {V_USA_DISFRAZ_PATRULLERO, TRAJE_TIPO_UNIFORME, 1},
    {V_USA_DISFRAZ_SOLDADO_JAPONES, TRAJE_TIPO_UNIFORME, 1},
    {V_USA_DISFRAZ_CABO, TRAJE_TIPO_UNIFORME, 2},
    {V_USA_DISFRAZ_OFICIAL, TRAJE_TIPO_UNIFORME, 3},
    {V_PONTE_TRAJE_NIEVE_ALIADO, TRAJE_NIEVE_ALIADO, 0},
};

int32_t EstadoLogicoDe(const Bicho* b)
{
    const EstadoLogico* e = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return e != nullptr ? e->GetEstado() : EL_NORMAL;
}

}  // namespace

AUPonerseTraje::~AUPonerseTraje() { traje.Desenlaza(); }

void AUPonerseTraje::LimpiaCampos()
{
    estado = TRAJE_QUIETO;
    traje.Desenlaza();
}

int32_t AUPonerseTraje::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

int32_t AUPonerseTraje::Engancha(Bicho* b, ComporUsuario* c) { return AccionUsuario::Engancha(b, c) != 0 ? 1 : 0; }

Bicho* AUPonerseTraje::GetTraje() const { return BichoDeEnlace(traje); }

bool AUPonerseTraje::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    for (const TrajePedido& t : TRAJES_PEDIDOS)
        if (t.orden == orden->tipo) {
            PonTrajeDe(t.tipo, t.rango);
            return true;
        }
    switch (orden->tipo) {
    case V_QUITAR_TRAJE:
        if (compor->trajePuesto != nullptr) {
            compor->PonTraje(nullptr);
            NotificaMundo(bicho, VOZ_HECHO);
        }
        Finaliza(FIN_PROPIO);
        return true;
    case V_DEJA_DE_IR: Finaliza(FIN_PROPIO); return false;
    default: return false;
    }
}

void AUPonerseTraje::PonTrajeDe(int32_t tipo, int32_t rango)
{
    traje.Desenlaza();
    if (ObjetosPortados* portados = bicho->GetObjetosPortados()) {
        CIteradorLista<EntradaObjetoPortado*> it;
        for (it.Inicia(&portados->GetLista(), true); !it.IsFinal(); it.Avanza()) {
            Bicho* o = it.Actual() != nullptr ? it.Actual()->objeto : nullptr;
            if (o == nullptr || o->GetTipoCompor() != OBJ_TRAJE) continue;
            if (GetPalabraObjeto(o, 0) != tipo || GetPalabraObjeto(o, 1) != rango) continue;
            traje.Enlaza(o);
            break;
        }
        it.Termina();
    }
    if (GetTraje() == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    if (EstadoLogicoDe(bicho) != EL_NORMAL) {
        compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
        estado = TRAJE_LEVANTANDOSE;
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    CambiaTraje();
    Finaliza(FIN_PROPIO);
}

void AUPonerseTraje::CambiaTraje()
{
    Bicho* nuevo = GetTraje();
    if (nuevo == nullptr || compor == nullptr) return;
    if (compor->trajePuesto != nullptr) compor->PonTraje(nullptr);
    compor->PonTraje(nuevo);
}

void AUPonerseTraje::Paso()
{
    Limpia();
    if (estado != TRAJE_LEVANTANDOSE || compor == nullptr) return;
    if (compor->GetEstadoMovimiento() != GM_CONSEGUIDO) return;
    CambiaTraje();
    Finaliza(FIN_PROPIO);
}

void AUPonerseTraje::Finaliza(int32_t motivo)
{
    if (estado == TRAJE_LEVANTANDOSE && compor != nullptr) {
        compor->DetieneMovimiento();
        compor->ParaAnimacion();
        if (motivo == FIN_ORDEN) {
            if (GestorMovimiento* gestor = compor->GetGestorMovimiento()) gestor->FijaEstadoLogico(EL_NORMAL, nullptr);
            CambiaTraje();
        }
    }
    LimpiaCampos();
}

int32_t AUPonerseTraje::GetCapacidadTraje(const Bicho* t)
{
    if (t == nullptr || t->GetTipoCompor() != OBJ_TRAJE) return -1;
    const auto* d = static_cast<const DatosTraje*>(t->GetDatosTipo());
    if (d == nullptr) return -1;
    switch (d->tipoTraje) {
    case TRAJE_NIEVE: return CAPACIDAD_TRAJE_NIEVE;
    case TRAJE_BUZO: return CAPACIDAD_TRAJE_BUZO;
    case TRAJE_PRESO: return CAPACIDAD_TRAJE_PRESO;
    case TRAJE_VESTIDO_MIRELDA:
        return GetPalabraObjeto(t, PALABRA_DUENA_VESTIDO) == IDENTIDAD_MIRELDA ? CAPACIDAD_VESTIDO_MIRELDA
                                                                               : CAPACIDAD_VESTIDO;
    case TRAJE_TIPO_UNIFORME:
        if (d->esJapones != 0) return d->rango == 1 ? CAPACIDAD_UNIFORME_JAPONES : -1;
        switch (d->rango) {
        case 1: return CAPACIDAD_UNIFORME_SOLDADO;
        case 2: return CAPACIDAD_UNIFORME_CABO;
        case 3: return CAPACIDAD_UNIFORME_OFICIAL;
        default: return -1;
        }
    case TRAJE_NIEVE_ALIADO: return CAPACIDAD_TRAJE_NIEVE_ALIADO;
    default: return -1;
    }
}

int32_t AUPonerseTraje::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (ObjetosPortados* portados = bicho->GetObjetosPortados()) {
        CIteradorLista<EntradaObjetoPortado*> it;
        for (it.Inicia(&portados->GetLista(), true); !it.IsFinal(); it.Avanza()) {
            const int32_t bit = GetCapacidadTraje(it.Actual() != nullptr ? it.Actual()->objeto : nullptr);
            if (bit >= 0) parametros->PonCapacidad(bit);
        }
        it.Termina();
    }
    if (compor != nullptr && compor->trajePuesto != nullptr) {
        parametros->tipoTraje = GetPalabraObjeto(compor->trajePuesto, 0);
        parametros->rangoTraje = GetPalabraObjeto(compor->trajePuesto, 1);
    }
    return r;
}

int32_t AUPonerseTraje::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaReferenciaBicho(direccion, &traje, flujo) != 0 ||
        estado < TRAJE_QUIETO || estado > TRAJE_LEVANTANDOSE) {
        if (direccion == CARGA) {
            LimpiaCampos();
            configurada = 0;
        }
        return 1;
    }
    return 0;
}
