// The selection groups' keys, and the question mode's handler as the interface installs it: "CREAR_GRUPO_1".."9" store the current selection as a group,
// "SELECCIONAR_GRUPO_1".."9" recall it (one member through its own panel, several through the
// multiple panel); pressing the same group's key again centres the main view on the group's focus
// and then moves the focus from member to member.
#include <cstdio>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Interfaz/GruposSeleccion.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "base/RegistroCaras.h"
#include "platform/Plataforma.h"

namespace {

constexpr int32_t TIPO_CHUSMA = 28;
constexpr int32_t ACCION_CURSOR_INTERROGACION = 11;

}  // namespace

void SupraInterfaz::QuitaDeGruposSeleccion(Bicho* bicho)
{
    if (grupos) grupos->QuitaDeTodos(bicho);
}

void SupraInterfaz::ProcesaGrupos(const EventoInput& evento)
{
    if (!grupos) return;
    auto en = [&](const char* prefijo, int32_t n) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "%s%d", prefijo, n);
        const int32_t comando = entorno->BuscaComando(nombre);
        return comando != ControlTerminal::SIN_COMANDO && entorno->IsComandoEnEvento(comando, evento);
    };
    for (int32_t n = 1; n <= GruposSeleccion::NUM_GRUPOS; ++n) {
        if (!en("CREAR_GRUPO_", n)) continue;
        CreaGrupo(n - 1);
        return;
    }
    for (int32_t n = 1; n <= GruposSeleccion::NUM_GRUPOS; ++n) {
        if (!en("SELECCIONAR_GRUPO_", n)) continue;
        RecuerdaGrupo(n - 1);
        return;
    }
}

void SupraInterfaz::CreaGrupo(int32_t k)
{
    if (!grupos || subInterfazActual == nullptr) return;
    grupos->Vacia(k);
    if (multiple != nullptr && subInterfazActual == multiple) {
        for (Bicho* b : multiple->GetListaBichos()) grupos->Anade(b, k);
    } else if (Bicho* b = subInterfazActual->GetBicho()) {
        grupos->Anade(b, k);
    }
}

void SupraInterfaz::RecuerdaGrupo(int32_t k)
{
    if (!grupos) return;
    const int32_t tamano = grupos->GetNumMiembros(k);
    if (tamano == 0) return;
    if (tamano == 1) {
        Bicho* m = grupos->GetPrimero(k);
        SubInterfaz* panel = nullptr;
        if (m != nullptr && m->GetTipoCompor() == TIPO_CHUSMA) {
            if (chusma != nullptr) {
                chusma->SetBicho(m);
                panel = chusma;
            }
        } else {
            panel = BuscaSubInterfaz(m);
        }
        if (panel != nullptr) {
            SeleccionaSubInterfaz(panel, false, true);
            Responde(m);
        }
    } else {
        const std::vector<Bicho*> lista = grupos->GetGrupo(k);
        if (multiple != nullptr) {
            multiple->VaciaBichos();
            for (Bicho* b : lista) multiple->AnadeBichoSiHay(b);
            const std::vector<Bicho*> seguidos = multiple->GetListaBichos();
            if (!seguidos.empty()) {
                SeleccionaSubInterfaz(multiple, false, true);
                Responde(seguidos.front());
            }
        }
    }
    if (k == grupos->GetUltimoGrupo()) {
        if (Bicho* foco = grupos->GetFoco(k)) entorno->CentraVisorEnBicho(foco, -1);
        if (subInterfazActual != nullptr) {
            subInterfazActual->AlCambiarSeleccion();
            subInterfazActual->MarcaSeleccion();
        }
    }
}

// ---- Question mode ----

int32_t SupraInterfaz::CreaInterrogacion()
{
    interrogacion = std::make_unique<ManejadorInterrogacion>(static_cast<EntornoInterrogacion&>(*this));
    int32_t error = interrogacion->Inicializa();
    interrogacion->Desactiva();
    accionInterrogacion = GetAccionCursor(ACCION_CURSOR_INTERROGACION);
    if (accionInterrogacion == nullptr) {
        char linea[96];
        std::snprintf(linea, sizeof linea, "Interface: the cursor action %d of question mode does not exist\n",
                      ACCION_CURSOR_INTERROGACION);
        plataforma::SalidaDepuracion(linea);
        error = 1;
    }
    return error;
}

void SupraInterfaz::QuitaInterrogacion()
{
    if (!interrogacion || !interrogacion->Desactiva()) return;
    entorno->PonManejadorRaton(nullptr);
}

Bicho* SupraInterfaz::BuscaBichoEnVentana(V_Ventana* ventana, int32_t x, int32_t y)
{
    return entorno->BuscaBichoEnVentana(ventana, x, y);
}

void SupraInterfaz::IrAPaginaLibro(const char* clave)
{
    if (g_VentanasJuego) g_VentanasJuego->IrAPagina(clave);
}

void SupraInterfaz::PideCambioPantallaMenu() { entorno->PideCambioPantallaMenu(); }
