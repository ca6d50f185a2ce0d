#include "Juego/Ordenes/BotonItemMultiple.h"

#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/PanelMultipleOrdenes.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "data/GrabaCarga.h"

namespace {
constexpr int32_t IDENTIDAD_PERRO = 9;
constexpr uint32_t VIDA_AGACHADO = 0x80;
}  // namespace

int32_t GetOrdenPosturaGrupo(int32_t agachados, int32_t dePie)
{
    if (agachados == 0) return V_AGACHATE;
    if (dePie == 0) return V_LEVANTATE;
    return agachados > dePie ? V_AGACHATE : V_LEVANTATE;
}

BotonItemMultiple::~BotonItemMultiple()
{
    if (inicializada) BotonItemMultiple::Reinicia();
}

void BotonItemMultiple::Reinicia() { inicializada = 0; }

void BotonItemMultiple::Pulsa() {}

void BotonItemMultiple::Suelta() { activo = 0; }

int32_t BotonItemMultiple::GetIndiceAccion() { return 1; }

int32_t BotonItemMultiple::Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                                      PanelMultipleOrdenes* panelDueno)
{
    inicializada = 0;
    if (!CopiaNombreItem(nombre, nombreItem, idItem, teclaItem)) return 1;
    id = idItem;
    tecla = teclaItem;
    elemento = elementoItem;
    panel = panelDueno;
    inicializada = 1;
    return 0;
}

int32_t BotonItemMultiple::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        id = 0;
        tecla = 0;
        panel = nullptr;
    }
    return SerializaCabeceraItem(direccion, &inicializada, &activo, nombre, false, &id, &tecla, flujo);
}

int32_t BotonItemMultiple::Carga(FlujoGrabaCarga* flujo, PanelMultipleOrdenes* panelDueno)
{
    if (Serializa(CARGA, flujo) != 0) return 1;
    panel = panelDueno;
    return 0;
}

void BotonItemMultiple::EnviaATodos(int32_t tipo)
{
    if (tipo == V_NULO || !panel) return;
    Orden orden;
    if (!orden.SetTipo(tipo)) return;
    panel->EnviaOrden(orden, 0);
}

// ---- Order buttons ----

int32_t BotonItemMultipleOrden::Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem,
                                           int32_t elementoItem, PanelMultipleOrdenes* panelDueno, int32_t ordenItem)
{
    orden = 0;
    if (BotonItemMultiple::Inicializa(nombreItem, idItem, teclaItem, elementoItem, panelDueno) != 0) return 1;
    orden = ordenItem;
    return 0;
}

void BotonItemMultipleOrden::Pulsa()
{
    activo = 1;
    if (orden != V_NULO && panel) {
        const std::vector<Bicho*> seleccion = panel->GetSeleccionados();
        int32_t tipo = orden;
        if (tipo == V_AGACHA_LEVANTA) {
            int32_t agachados = 0, dePie = 0;
            for (Bicho* b : seleccion) {
                if (GetIdentidadBicho(b) == IDENTIDAD_PERRO) continue;
                if (b->IsEstado(PALABRA_ENTIDAD, VIDA_AGACHADO))
                    ++agachados;
                else
                    ++dePie;
            }
            tipo = GetOrdenPosturaGrupo(agachados, dePie);
        }
        for (Bicho* b : seleccion) {
            if (!EsMiembroComando(b)) continue;
            // Each member gets a record of its own.
            Orden registro;
            if (!registro.SetTipo(tipo)) break;
            panel->EnviaOrdenABicho(registro, b);
        }
    }
    Suelta();
}

int32_t BotonItemMultipleOrden::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (BotonItemMultiple::Serializa(direccion, flujo) != 0) return 1;
    if (!inicializada) return 0;
    if (SerializaCampoItem(direccion, orden, NUM_TIPOS_ORDEN - 1, flujo) != 0) {
        // A damaged field leaves the button neither set up nor held down.
        inicializada = activo = 0;
        return 1;
    }
    return 0;
}

// ---- Action buttons ----

int32_t BotonItemMultipleAccion::Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem,
                                            int32_t elementoItem, PanelMultipleOrdenes* panelDueno, int32_t accionItem,
                                            int32_t ordenSoltarItem)
{
    accion = ordenSoltar = 0;
    if (BotonItemMultiple::Inicializa(nombreItem, idItem, teclaItem, elementoItem, panelDueno) != 0) return 1;
    accion = accionItem;
    ordenSoltar = ordenSoltarItem;
    return 0;
}

void BotonItemMultipleAccion::Pulsa() { activo = 1; }

void BotonItemMultipleAccion::Suelta()
{
    EnviaATodos(ordenSoltar);
    activo = 0;
}

int32_t BotonItemMultipleAccion::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (BotonItemMultiple::Serializa(direccion, flujo) != 0) return 1;
    if (!inicializada) return 0;
    if (SerializaCampoItem(direccion, accion, NUM_ACCIONES_AUXILIARES - 1, flujo) != 0 ||
        SerializaCampoItem(direccion, ordenSoltar, NUM_TIPOS_ORDEN - 1, flujo) != 0) {
        // A damaged field leaves the button neither set up nor held down.
        inicializada = activo = 0;
        return 1;
    }
    return 0;
}

// ---- Weapon buttons ----

int32_t BotonItemMultipleArma::Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem,
                                          int32_t elementoItem, PanelMultipleOrdenes* panelDueno,
                                          int32_t ordenSacarItem, int32_t ordenGuardarItem, int32_t accionItem)
{
    ordenSacar = ordenGuardar = accion = 0;
    if (BotonItemMultiple::Inicializa(nombreItem, idItem, teclaItem, elementoItem, panelDueno) != 0) return 1;
    ordenSacar = ordenSacarItem;
    ordenGuardar = ordenGuardarItem;
    accion = accionItem;
    return 0;
}

void BotonItemMultipleArma::Pulsa()
{
    activo = 1;
    EnviaATodos(ordenSacar);
}

void BotonItemMultipleArma::Suelta()
{
    EnviaATodos(ordenGuardar);
    activo = 0;
}

int32_t BotonItemMultipleArma::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (BotonItemMultiple::Serializa(direccion, flujo) != 0) return 1;
    if (!inicializada) return 0;
    if (SerializaCampoItem(direccion, ordenSacar, NUM_TIPOS_ORDEN - 1, flujo) != 0 ||
        SerializaCampoItem(direccion, ordenGuardar, NUM_TIPOS_ORDEN - 1, flujo) != 0 ||
        SerializaCampoItem(direccion, accion, NUM_ACCIONES_AUXILIARES - 1, flujo) != 0) {
        // A damaged field leaves the button neither set up nor held down.
        inicializada = activo = 0;
        return 1;
    }
    return 0;
}
