// What the player has selected: the current panel made current and left, the rules of the multiple
// selection, and every road by which the selection changes (clicks, a view's rubber band, the face
// buttons, the roster keys, the console's rows, crowd cycling, characters leaving the squad and
// changing owner in a network game), with the camera that follows a selection driven by keyboard.
//
// The multiple and crowd panels are handed over by their loaders (`PonPanelesSeleccion`); while
// there is none, every road that needs one ends there: a click with the weapons key on a second
// character, or a rubber band over several, selects nobody more, and no crowd character is taken.
#include <algorithm>
#include <cstdio>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Interfaz/GruposSeleccion.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/TeclasPersonajes.h"
#include "Juego/Sonido/RespuestasVoz.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "data/Dificultad.h"

namespace {

constexpr uint32_t ESTADO_FUERA_DE_COMBATE = 0x1;
constexpr uint32_t ESTADO_MUERTO_O_ABATIDO = 0x21;
constexpr int32_t IDENTIDAD_PERRO = 9;
constexpr int32_t TIPO_CHUSMA = 28;
constexpr int32_t TIPO_VEHICULO = 23;
constexpr int32_t TIPO_VEHICULO_SEGUIDO = 127;
constexpr int32_t MAX_SELECCION = 10;
constexpr int32_t EVENTO_VOZ_SELECCION = 0;
constexpr int32_t PRIMERA_ENTRADA_CHUSMA = 2;

bool IsFacil() { return GetDificultadFuente() == 0; }
bool IsFueraDeCombate(const Bicho* b) { return b != nullptr && b->IsEstado(PALABRA_ENTIDAD, ESTADO_FUERA_DE_COMBATE); }
bool IsAbatido(const Bicho* b) { return b != nullptr && b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO); }
bool IsChusma(const Bicho* b) { return b != nullptr && b->GetTipoCompor() == TIPO_CHUSMA; }
bool IsVehiculo(const Bicho* b)
{
    return b != nullptr && b->GetTipoCompor() == TIPO_VEHICULO && b->GetHabitaculo() != nullptr;
}
bool IsPerro(const Bicho* b) { return GetIdentidadBicho(b) == IDENTIDAD_PERRO; }

}  // namespace

void SupraInterfaz::PonPanelesSeleccion(PanelMultiple* panelMultiple, PanelChusma* panelChusma)
{
    multiple = panelMultiple;
    chusma = panelChusma;
}

bool SupraInterfaz::IsFueraDeCombateSeleccionable(const Bicho* b) const
{
    return !IsFueraDeCombate(b) || IsFacil() || IsPerro(b);
}

SubInterfaz* SupraInterfaz::PanelDe(Bicho* bicho) const { return BuscaSubInterfaz(bicho); }

void SupraInterfaz::PonSubInterfazActual(SubInterfaz* panel)
{
    if (GetPanelOrdenes() == subInterfazActual) PonPanelOrdenes(panel);
    subInterfazActual = panel;
}

void SupraInterfaz::Responde(Bicho* bicho)
{
    // The character answers the selection with voice event 0 unless it is dead or out of action.
    if (bicho == nullptr || IsAbatido(bicho)) return;
    LanzaRespuestaVoz(bicho, EVENTO_VOZ_SELECCION);
}

// ---- The current panel ----

void SupraInterfaz::ActivaSubInterfaz(SubInterfaz* panel)
{
    if (panel == nullptr) return;
    // 1. The first character selected in the scene the main view shows is the last selected one.
    if (bichoActual == nullptr && panel != multiple && panel != chusma) {
        Bicho* b = panel->GetBicho();
        Bicho* donde = b != nullptr && b->GetVehiculo() != nullptr ? b->GetVehiculo() : b;
        const int32_t mostrado = entorno->GetEscenarioActivo();
        if (donde != nullptr && mostrado >= 0 && donde->GetEscenario() == mostrado) {
            bichoActual = b;
            panel->MarcaSeleccion();
        }
    }
    // 2, 3.
    PonSubInterfazActual(panel);
    estadoCara = EstadoCara{};
    estadoCaraAnterior = EstadoCara{};
    panel->Activa();
    if (layout) layout->SetTerminalActivo(panel->GetIndice(), true);
    entorno->DetieneActivo();
    // 4, 5.
    modoAnterior = modo;
    modo = MODO_NORMAL;
    tipoSeleccion = panel == chusma ? SELECCION_CHUSMA : panel == multiple ? SELECCION_MULTIPLE : SELECCION_MOCHILA;
    // 6.
    grupoMochilaVisible = grupoGlobalVisible = grupoActivadoresVisible = 1;
    if (layout) {
        const bool v = interfazVisible != 0;
        layout->SetGrupoVisible(GRUPO_MOCHILA, v);
        layout->SetGrupoVisible(GRUPO_GLOBAL, v);
        layout->SetGrupoVisible(GRUPO_ACTIVADORES, v);
        layout->SetGrupoVisible(GRUPO_ADICIONALES, v && grupoAdicionalesVisible);
    }
    // 7. The selected character's own view through a passage waiting in the inset is withdrawn:
    // the main view now shows the character.
    if (Bicho* b = panel->GetBicho())
        if (ColaPeticionesVista* cola = entorno->GetPeticionesVista())
            if (const int32_t tipo = cola->GetTipoPasoPendiente(b)) cola->QuitaPeticionesBicho(b, tipo);
}

void SupraInterfaz::Deselecciona()
{
    SubInterfaz* panel = subInterfazActual;
    if (panel == nullptr) return;
    siguiendoCamara = 0;
    bichoActual = panel->GetBicho();
    if (layout) layout->SetTerminalActivo(panel->GetIndice(), false);
    panel->Desactiva();
    if (panel == multiple) multiple->VaciaBichos();
    entorno->SetCamaraLibre(true);
    entorno->DetieneActivo();
    PonSubInterfazActual(nullptr);
    tipoSeleccion = SELECCION_NINGUNA;
    grupoMochilaVisible = grupoGlobalVisible = grupoActivadoresVisible = 0;
    if (layout) {
        layout->SetGrupoVisible(GRUPO_MOCHILA, false);
        layout->SetGrupoVisible(GRUPO_GLOBAL, false);
        layout->SetGrupoVisible(GRUPO_ACTIVADORES, false);
        layout->SetGrupoVisible(GRUPO_ADICIONALES, interfazVisible && grupoAdicionalesVisible);
    }
    // The reply timer, not the count of replies still taken as repetitions of the last one.
    if (respuestasVoz) respuestasVoz->QuitaCuenta();
}

void SupraInterfaz::DeseleccionaChusma()
{
    if (subInterfazActual != nullptr && subInterfazActual == chusma) Deselecciona();
}

bool SupraInterfaz::IsFueraDePantalla(SubInterfaz* panel)
{
    Bicho* b = panel != nullptr ? panel->GetBicho() : nullptr;
    return b == nullptr || !entorno->IsEnPantalla(b);
}

void SupraInterfaz::SeleccionaSubInterfaz(SubInterfaz* panel, bool centrar, bool sinComprobarPantalla)
{
    bool repetir = true, fuera = false, cambiada = false;
    if (panel != nullptr) {
        if (subInterfazActual == nullptr) {
            ActivaSubInterfaz(panel);
            repetir = panel->IsControlTeclado();
            cambiada = true;
            if (!sinComprobarPantalla) fuera = IsFueraDePantalla(panel);
        } else if (subInterfazActual == panel) {
            if (panel == chusma) {
                ActivaSubInterfaz(panel);
            } else if (panel->IsControlTeclado()) {
                repetir = false;
                cambiada = true;
            }
        } else {
            Deselecciona();
            ActivaSubInterfaz(panel);
            repetir = false;
            cambiada = true;
            siguiendoCamara = 0;
            if (!sinComprobarPantalla) fuera = IsFueraDePantalla(panel);
        }
    }
    // 4. The scene of the last selected character; the main view takes the character's own scene
    // when the index cannot be had.
    int32_t escena = -1;
    if ((repetir || fuera) && bichoActual != nullptr) {
        const Bicho* donde = bichoActual->GetVehiculo() != nullptr ? bichoActual->GetVehiculo() : bichoActual;
        escena = donde->GetEscenario();
    }
    // 5.
    if (subInterfazActual != nullptr) {
        SubInterfaz* actual = subInterfazActual;
        actual->Destella();
        ActualizaResaltado();
        Bicho* b = actual->GetBicho();
        if (actual != multiple && (centrar || fuera) && b != nullptr && (repetir || fuera)) {
            bichoSeguido = b;
            entorno->CentraVisorEnBicho(b, escena);
            if (actual->GetBicho() != b) actual->AlCambiarSeleccion();
        }
    }
    // 6. A new current panel forgets the group last recalled.
    if (cambiada && grupos) grupos->SetUltimoGrupo(-1);
}

// ---- Who may be selected by a click ----

bool SupraInterfaz::IsSeleccionablePersonaje(Bicho* b)
{
    if (b == nullptr || teclaSensible || !entorno->IsComandoLocal(b)) return false;
    if (modo != MODO_NORMAL && modo != MODO_MAPA) return false;
    if (!EsMiembroComando(b) || IsChusma(b) || !IsFueraDeCombateSeleccionable(b)) return false;
    if (subInterfazActual != nullptr && subInterfazActual->IsAccionEnCurso()) return false;
    return subInterfazActual == nullptr || subInterfazActual == multiple || subInterfazActual->GetBicho() != b;
}

bool SupraInterfaz::IsSeleccionableChusma(Bicho* b)
{
    if (b == nullptr || teclaSensible) return false;
    if (modo != MODO_NORMAL && modo != MODO_MAPA) return false;
    if (!IsChusma(b) || !HayComandoCerca(b)) return false;
    if (subInterfazActual == nullptr) return true;
    return !IsFueraDeCombate(b) && !subInterfazActual->IsAccionEnCurso();
}

Bicho* SupraInterfaz::PasajeroAliado(Bicho* vehiculo)
{
    const int32_t plazas = entorno->GetNumPlazas(vehiculo);
    for (int32_t plaza = 1; plaza < plazas; ++plaza) {
        Bicho* ocupante = entorno->GetOcupante(vehiculo, plaza);
        if (EsMiembroComando(ocupante)) return ocupante;
    }
    return nullptr;
}

namespace {

// The character a click on a vehicle stands for: its driver, or with none its first allied
// passenger.
Bicho* CandidatoVehiculo(EntornoSupraInterfaz& entorno, SupraInterfaz& interfaz, Bicho* vehiculo)
{
    Bicho* conductor = entorno.GetConductor(vehiculo);
    if (conductor == nullptr && entorno.GetNumPlazas(vehiculo) > 0) conductor = interfaz.PasajeroAliado(vehiculo);
    return conductor;
}

}  // namespace

bool SupraInterfaz::IsSeleccionableVehiculo(Bicho* b)
{
    if (teclaSensible || !IsVehiculo(b)) return false;
    Bicho* c = CandidatoVehiculo(*entorno, *this, b);
    if (!EsMiembroComando(c) || !entorno->IsComandoLocal(c)) return false;
    if (IsAbatido(c) && !IsFacil()) return false;
    if (modo != MODO_NORMAL && modo != MODO_MAPA) return false;
    return subInterfazActual == nullptr || subInterfazActual == multiple || subInterfazActual->GetBicho() != c;
}

// ---- Selection by a click ----

void SupraInterfaz::SeleccionaSolo(Bicho* b)
{
    if (IsChusma(b)) {
        if (chusma == nullptr) return;
        chusma->SetBicho(b);
        SeleccionaSubInterfaz(chusma, false, false);
    } else if (SubInterfaz* panel = PanelDe(b)) {
        SeleccionaSubInterfaz(panel, false, false);
    }
}

void SupraInterfaz::SeleccionaMultiplesDos(Bicho* a, Bicho* b)
{
    if (multiple == nullptr) return;
    multiple->AnadeBichoSiHay(a);
    multiple->AnadeBichoSiHay(b);
    SeleccionaSubInterfaz(multiple, false, false);
}

// The weapons key held with a panel current: the click edits the multiple selection. True when
// the click was used.
bool SupraInterfaz::EditaMultiple(Bicho* b, bool chusmaSolo)
{
    if (subInterfazActual == multiple && multiple != nullptr) {
        std::vector<Bicho*> lista = multiple->GetListaBichos();
        if (std::find(lista.begin(), lista.end(), b) != lista.end()) {
            multiple->QuitaBichoSiHay(b);
            lista = multiple->GetListaBichos();
            if (lista.size() == 1) {
                Bicho* otro = lista.front();
                const int32_t identidad = GetIdentidadBicho(otro);
                if (IsChusma(otro) || (identidad >= 1 && identidad <= 10)) SeleccionaSolo(otro);
            }
            return true;
        }
        if (static_cast<int32_t>(lista.size()) < MAX_SELECCION) {
            multiple->AnadeBichoSiHay(b);
            return true;
        }
        if (!chusmaSolo || chusma == nullptr) return false;
        SeleccionaSolo(b);
        Responde(b);
        return true;
    }
    // A backpack or the crowd panel: the two characters make the multiple selection.
    if (multiple == nullptr) return false;
    SeleccionaMultiplesDos(subInterfazActual->GetBicho(), b);
    return true;
}

bool SupraInterfaz::SeleccionaPersonajeClic(Bicho* b)
{
    if (teclaSensible || b == nullptr) return false;
    if (teclaArmas && subInterfazActual != nullptr) return EditaMultiple(b, false);
    SeleccionaSolo(b);
    Responde(b);
    return true;
}

bool SupraInterfaz::SeleccionaChusmaClic(Bicho* c)
{
    if (teclaSensible || chusma == nullptr || !HayComandoCerca(c)) return false;
    if (teclaArmas && subInterfazActual != nullptr) return EditaMultiple(c, true);
    SeleccionaSolo(c);
    Responde(c);
    return true;
}

bool SupraInterfaz::SeleccionaVehiculoClic(Bicho* v)
{
    if (teclaSensible || !IsVehiculo(v)) return false;
    Bicho* c = CandidatoVehiculo(*entorno, *this, v);
    if (!EsMiembroComando(c)) return false;
    return SeleccionaPersonajeClic(c);
}

// ---- The rubber band ----

void SupraInterfaz::SeleccionaLista(std::vector<Bicho*> bichos)
{
    std::vector<Bicho*> propios;
    for (Bicho* b : bichos) {
        if (static_cast<int32_t>(propios.size()) == MAX_SELECCION) break;
        if (b != nullptr && entorno->IsComandoLocal(b)) propios.push_back(b);
    }
    if (propios.empty()) return;
    Deselecciona();
    if (propios.size() > 1) {
        // Without the multiple panel the band selects nobody.
        if (multiple == nullptr) return;
        for (Bicho* b : propios) multiple->AnadeBichoSiHay(b);
        ActivaSubInterfaz(multiple);
    } else {
        SeleccionaSolo(propios.front());
    }
    if (!IsFueraDeCombate(propios.front())) Responde(propios.front());
}

// ---- Faces, roster keys and the console ----

void SupraInterfaz::SeleccionaPorIdentidad(int32_t identidad)
{
    Bicho* b = GetBichoPlantilla(identidad);
    if (b == nullptr || !entorno->IsComandoLocal(b) || !IsFueraDeCombateSeleccionable(b)) return;
    SubInterfaz* panel = PanelDe(b);
    const bool quitaPon = entorno->IsComandoActivo("QUITAPONUNO_MULTISELECCION");
    if (subInterfazActual != nullptr && quitaPon) {
        if (subInterfazActual == multiple) {
            std::vector<Bicho*> lista = multiple->GetListaBichos();
            if (std::find(lista.begin(), lista.end(), b) == lista.end()) {
                multiple->AnadeBichoSiHay(b);
            } else if (lista.size() == 2) {
                SeleccionaSolo(lista[0] == b ? lista[1] : lista[0]);
            } else {
                multiple->QuitaBichoSiHay(b);
            }
        } else if (subInterfazActual == panel) {
            Deselecciona();
        } else {
            SeleccionaMultiplesDos(subInterfazActual->GetBicho(), b);
        }
        return;
    }
    if (panel != nullptr) SeleccionaSubInterfaz(panel, !quitaPon, false);
}

void SupraInterfaz::SeleccionaPorTecla(int32_t tecla, bool conMultiple)
{
    // 1.
    QuitaInterrogacion();
    // 2.
    const char* nombre = GetNombrePorTecla(tecla);
    SubInterfaz* panel = nombre != nullptr ? BuscaSubInterfazPorNombre(nombre) : nullptr;
    Bicho* b = panel != nullptr ? panel->GetBicho() : nullptr;
    if (b == nullptr || !entorno->IsComandoLocal(b) || !EsMiembroComando(b)) return;
    // 4.
    if (IsFueraDeCombate(b)) {
        if (IsFacil() || IsPerro(b)) SeleccionaSubInterfaz(panel, true, true);
        return;
    }
    // 3.
    if (!conMultiple) {
        SeleccionaSubInterfaz(panel, true, true);
        Responde(b);
        return;
    }
    if (subInterfazActual == nullptr) {
        SeleccionaSubInterfaz(panel, false, false);
    } else if (subInterfazActual != multiple) {
        if (subInterfazActual == panel)
            Deselecciona();
        else
            SeleccionaMultiplesDos(subInterfazActual->GetBicho(), b);
    } else {
        std::vector<Bicho*> lista = multiple->GetListaBichos();
        if (std::find(lista.begin(), lista.end(), b) != lista.end()) {
            if (lista.size() == 2) {
                Bicho* otro = lista[0] == b ? lista[1] : lista[0];
                SeleccionaSolo(otro);
                Responde(otro);
            } else {
                multiple->QuitaBichoSiHay(b);
            }
        } else if (static_cast<int32_t>(lista.size()) < MAX_SELECCION) {
            multiple->AnadeBichoSiHay(b);
            Responde(b);
        }
    }
}

void SupraInterfaz::SeleccionaPorIndiceTabla(int32_t indice)
{
    const char* nombre = GetNombrePorIdentidad(indice);
    if (nombre == nullptr) return;
    SubInterfaz* panel = BuscaSubInterfazPorIdentidad(indice);
    Bicho* b = panel != nullptr ? panel->GetBicho() : nullptr;
    if (b == nullptr || !entorno->IsComandoLocal(b)) return;
    if (IsFueraDeCombate(b))
        entorno->CentraVisorEnBicho(b, -1);
    else
        SeleccionaSubInterfaz(panel, true, false);
}

// ---- Characters leaving and the per-tick check ----

void SupraInterfaz::QuitaDeSeleccion(Bicho* b)
{
    if (subInterfazActual == nullptr || b == nullptr) return;
    if (subInterfazActual == multiple) {
        std::vector<Bicho*> lista = multiple->GetListaBichos();
        if (std::find(lista.begin(), lista.end(), b) == lista.end()) return;
        if (lista.size() == 2)
            SeleccionaSolo(lista[0] == b ? lista[1] : lista[0]);
        else
            multiple->QuitaBichoSiHay(b);
        return;
    }
    if (subInterfazActual->GetBicho() == b) Deselecciona();
}

void SupraInterfaz::RevisaSeleccionMultiple()
{
    if (tipoSeleccion != SELECCION_MULTIPLE || multiple == nullptr) return;
    multiple->QuitaMuertos();
    const std::vector<Bicho*> lista = multiple->GetListaBichos();
    if (lista.empty()) {
        Deselecciona();
    } else if (lista.size() == 1) {
        Bicho* solo = lista.front();
        if (SubInterfaz* panel = PanelDe(solo)) {
            SeleccionaSubInterfaz(panel, false, false);
        } else if (chusma != nullptr) {
            chusma->SetBicho(solo);
            SeleccionaSubInterfaz(chusma, false, false);
        }
    }
}

void SupraInterfaz::ActualizaSeguimientoCamara()
{
    SubInterfaz* panel = subInterfazActual;
    if (panel == nullptr) return;
    if (panel->IsControlTeclado()) {
        if (!siguiendoCamara) {
            Bicho* b = nullptr;
            if (panel == multiple) {
                const std::vector<Bicho*> lista = multiple->GetListaBichos();
                b = lista.empty() ? nullptr : lista.front();
            } else {
                b = panel->GetBicho();
            }
            Bicho* objetivo = b;
            if (b != nullptr && b->GetVehiculo() != nullptr)
                objetivo = b->GetVehiculo();
            else if (b != nullptr && b->GetPortador() != nullptr)
                objetivo = b->GetPortador();
            entorno->SetCamaraLibre(false);
            entorno->SigueBichoActivo(objetivo);
            siguiendoCamara = 1;
        }
        vehiculoSeguido = nullptr;
        return;
    }
    if (siguiendoCamara) {
        entorno->SetCamaraLibre(true);
        entorno->DetieneActivo();
        siguiendoCamara = 0;
        return;
    }
    if (tipoSeleccion != SELECCION_MOCHILA) return;
    Bicho* b = panel->GetBicho();
    if (b == nullptr) return;
    Bicho* vehiculo = b->GetVehiculo();
    if (vehiculo != nullptr) {
        if (vehiculo->GetTipoCompor() == TIPO_VEHICULO_SEGUIDO && vehiculoSeguido != b) {
            if (vehiculoSeguido != nullptr) entorno->DetieneActivo();
            entorno->SigueBichoActivo(vehiculo);
            vehiculoSeguido = b;
        }
    } else if (vehiculoSeguido != nullptr) {
        entorno->SetCamaraLibre(true);
        entorno->DetieneActivo();
        vehiculoSeguido = nullptr;
    }
}

// ---- Crowd cycling ----

void SupraInterfaz::CicloChusma(int32_t paso)
{
    const int32_t cuenta = entorno->GetNumChusma();
    if (cuenta < 4 || chusma == nullptr) return;
    if (indiceChusma < PRIMERA_ENTRADA_CHUSMA || indiceChusma >= cuenta) indiceChusma = PRIMERA_ENTRADA_CHUSMA;
    Bicho* actual = entorno->GetChusma(indiceChusma);
    if (subInterfazActual == chusma || actual == nullptr || !IsSeleccionableChusma(actual)) {
        int32_t i = indiceChusma;
        Bicho* hallado = nullptr;
        // Every other entry is tried once.
        for (int32_t intento = 0; intento < cuenta - PRIMERA_ENTRADA_CHUSMA - 1 && hallado == nullptr; ++intento) {
            i += paso;
            if (i >= cuenta) i = PRIMERA_ENTRADA_CHUSMA;
            if (i < PRIMERA_ENTRADA_CHUSMA) i = cuenta - 1;
            Bicho* c = entorno->GetChusma(i);
            if (c != nullptr && IsSeleccionableChusma(c)) hallado = c;
        }
        if (hallado == nullptr) return;
        indiceChusma = i;
        actual = hallado;
    }
    chusma->SetBicho(actual);
    SeleccionaSubInterfaz(chusma, false, false);
    entorno->CentraVisorEnBicho(actual, -1);
    chusma->AlCambiarSeleccion();
    chusma->MarcaSeleccion();
}

void SupraInterfaz::SiguienteChusma() { CicloChusma(1); }
void SupraInterfaz::AnteriorChusma() { CicloChusma(-1); }

// ---- Network game ----

void SupraInterfaz::RevisaSeleccionRed()
{
    if (!entorno->IsPartidaRed() || subInterfazActual == nullptr || subInterfazActual == chusma) return;
    if (subInterfazActual == multiple) {
        for (Bicho* b : multiple->GetListaBichos())
            if (!IsChusma(b) && !entorno->IsComandoLocal(b)) multiple->QuitaBichoSiHay(b);
        const std::vector<Bicho*> lista = multiple->GetListaBichos();
        if (lista.empty())
            Deselecciona();
        else if (lista.size() == 1)
            SeleccionaSolo(lista.front());
        return;
    }
    Bicho* b = subInterfazActual->GetBicho();
    if (b != nullptr && !entorno->IsComandoLocal(b)) Deselecciona();
}

void SupraInterfaz::CambiaDuenoPerro(Bicho* bicho)
{
    if (!entorno->IsPartidaRed() || subInterfazActual == nullptr) return;
    if (bicho != nullptr && entorno->IsComandoLocal(bicho)) return;
    if (subInterfazActual == multiple) {
        Bicho* perro = GetBichoPlantilla(IDENTIDAD_PERRO);
        std::vector<Bicho*> lista = multiple->GetListaBichos();
        if (perro == nullptr || std::find(lista.begin(), lista.end(), perro) == lista.end()) return;
        multiple->QuitaBichoSiHay(perro);
        lista = multiple->GetListaBichos();
        if (lista.size() == 1) SeleccionaSolo(lista.front());
        return;
    }
    if (IsPerro(subInterfazActual->GetBicho())) Deselecciona();
}

// ---- Keyboard control ----

void SupraInterfaz::EmpiezaControlTeclado(Bicho* b)
{
    if (b == nullptr || !entorno->IsComandoLocal(b)) return;
    if (subInterfazActual != multiple || multiple == nullptr) {
        if (SubInterfaz* panel = PanelDe(b)) panel->SetControlTeclado(1);
        return;
    }
    const std::vector<Bicho*> lista = multiple->GetListaBichos();
    if (std::find(lista.begin(), lista.end(), b) != lista.end()) multiple->ActualizaGrupoVehiculo();
}

void SupraInterfaz::ActualizaGrupoVehiculoActual()
{
    if (subInterfazActual != nullptr && subInterfazActual == multiple) multiple->ActualizaGrupoVehiculo();
}

void SupraInterfaz::TerminaControlTeclado(Bicho* b)
{
    if (b == nullptr || !entorno->IsComandoLocal(b)) return;
    if (SubInterfaz* panel = PanelDe(b)) panel->SetControlTeclado(0);
    if (subInterfazActual == multiple && multiple != nullptr) {
        const std::vector<Bicho*> lista = multiple->GetListaBichos();
        if (std::find(lista.begin(), lista.end(), b) != lista.end()) multiple->SetControlTeclado(0);
    }
}
