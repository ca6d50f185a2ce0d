// The roads by which the player's input reaches the interface: mouse events inside a 3D view, key
// commands, and presses of the terminals' elements; the modes they switch (0 normal, 1 camera,
// 2 map, 3 look, 4 question), the keys read while held, the cursor the views show, the validity
// checks the views ask for, the highlight of the character under the cursor and the developer
// services.
//
// In modes 0 and 2 the views' button events go to the current panel, whose cursor action turns
// them into orders; a click on a squad member may instead change the selection, through the key
// command "DESACTIVAR_CURSOR_ACTIVO". "CAMINO" places the path arrow and its other click removes
// it (SupraInterfazCamino.cpp).
#include <cstdio>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/TeclasPersonajes.h"
#include "Juego/Ordenes/Orden.h"
#include "data/Dificultad.h"
#include "utils/EventoInput.h"

namespace {

constexpr int32_t TIPO_CHUSMA = 28;
constexpr int32_t TIPO_VEHICULO = 23;
constexpr uint32_t ESTADO_MUERTO_O_ABATIDO = 0x21;
constexpr uint32_t FLAG_PINTADO_RESALTE = 1;
constexpr double GRADO_BINARIO = 4294967296.0 / 360.0;
// The cursor numbers by slot.
enum : size_t {
    CURSOR_NORMAL = 0,
    CURSOR_SELECCION_PERSONAJE = 3,
    CURSOR_SELECCION_CHUSMA = 4,
    CURSOR_CAMARA = 5,
    CURSOR_BLOQUEADO = 6,
    CURSOR_OJO = 7
};
constexpr int32_t CURSOR_CAMARA_BICHO = 20, CURSOR_CAMARA_SUELO = 19, CURSOR_OJO_BICHO = 22, CURSOR_OJO_SUELO = 21;

// The face elements and the identities they select.
struct CaraIdentidad {
    const char* elemento;
    int32_t identidad;
};
constexpr CaraIdentidad kCaras[] = {
    {"CARACOMANDO", 1}, {"CARAARTIFICIERO", 4}, {"CARAFRANCOTIRADOR", 2}, {"CARACONDUCTOR", 3}, {"CARALANCHERO", 6},
    {"CARAESPIA", 5},   {"CARAMIRELDA", 7},     {"CARARATERO", 8},        {"CARABRUNDO", 9},    {"CARATARBEK", 10}};

int32_t Elemento(const char* nombre) { return GetIndiceElementoInterfaz(nombre); }

int32_t IdentidadDeCara(int32_t elemento)
{
    for (const CaraIdentidad& c : kCaras)
        if (elemento == Elemento(c.elemento)) return c.identidad;
    return 0;
}

bool IsChusma(const Bicho* b) { return b != nullptr && b->GetTipoCompor() == TIPO_CHUSMA; }

// The character a pick names: its own, or its dummy's.
Bicho* BichoDePunto(const PuntoCursor& punto)
{
    if (punto.BichoCursor != nullptr) return punto.BichoCursor;
    return punto.DummyCursor != nullptr ? punto.DummyCursor->dueno : nullptr;
}

bool IsPuntoValido(const PuntoCursor& punto) { return punto.IsEncontrado(); }

}  // namespace

void SupraInterfaz::CambiaModo(int32_t nuevo)
{
    modoAnterior = modo;
    modo = nuevo;
}

// ---- Held keys and modifiers ----

void SupraInterfaz::LeeTeclasMantenidas()
{
    teclaSensible = entorno->IsComandoActivo("CURSOR_SENSIBLE");
    teclaArmas = entorno->IsComandoActivo("CURSOR_ARMAS");
    teclaVista = entorno->IsComandoActivo("CURSOR_VISTA_A") || entorno->IsComandoActivo("CURSOR_VISTA_B");
    teclaGiroCamara = entorno->IsComandoActivo("CURSOR_CAMARA");
    teclaFlashObjetos = entorno->IsComandoActivo("FLASHEAR_OBJETOS");
    teclaFlashEnemigos = entorno->IsComandoActivo("FLASHEAR_ENEMIGOS");
    if (teclaFlashObjetos)
        entorno->SetFlags(FLAG_FLASH_OBJETOS);
    else
        entorno->QuitaFlags(FLAG_FLASH_OBJETOS);
    if (teclaFlashEnemigos)
        entorno->SetFlags(FLAG_FLASH_ENEMIGOS);
    else
        entorno->QuitaFlags(FLAG_FLASH_ENEMIGOS);
    teclaGiroInterior = entorno->IsComandoActivo("CURSOR_GIRA_INTERIOR");
    if (teclaVista && modo == MODO_NORMAL)
        modo = MODO_OJO;
    else if (!teclaVista && modo == MODO_OJO && !ojoPorBoton)
        modo = MODO_NORMAL;
    if (ultimoEstadoRaton && subInterfazActual) {
        subInterfazActual->SetCursorArmas(teclaArmas, ratonMovido, *ultimoEstadoRaton);
        subInterfazActual->SetOpcion(teclaVista, ratonMovido, *ultimoEstadoRaton);
        subInterfazActual->SetCursorSensible(teclaSensible, ratonMovido, *ultimoEstadoRaton);
    }
    ActualizaModificadores();
}

void SupraInterfaz::ActualizaModificadores()
{
    teclaSensible = teclaArmas = teclaGiroCamara = teclaCamara = 0;
    sinUso.fill(0);
    if (!mantenBloqueo) bloqueada = 0;
    if (modo == MODO_CAMARA && !camaraPorBoton) modo = MODO_NORMAL;
    teclaSensible = entorno->IsComandoActivo("CURSOR_SENSIBLE");
    teclaArmas = entorno->IsComandoActivo("CURSOR_ARMAS");
    teclaGiroCamara = entorno->IsComandoActivo("CURSOR_CAMARA");
    if (!teclaSensible)
        teclaCamara = teclaGiroCamara || entorno->IsComandoActivo("CURSOR_CAMARA_LEFT") ||
                      entorno->IsComandoActivo("CURSOR_CAMARA_RIGHT");
}

// The tick's view capture, turn and drag while a camera key is held.
void SupraInterfaz::ActualizaVisorArrastre()
{
    if (!teclaGiroCamara && !teclaGiroInterior)
        visorArrastre = nullptr;
    else if (visorArrastre == nullptr)
        visorArrastre = entorno->GetVisorEnRaton();
    if (giroPendiente != 0 && visorArrastre != nullptr && visorArrastre->IsGiroLibre())
        visorArrastre->GiraMas(static_cast<int32_t>(giroPendiente));
    giroPendiente = 0;
    if (visorArrastre != nullptr && (arrastreX != 0 || arrastreY != 0)) {
        float punto[2];
        visorArrastre->GetCamaraEnPantalla(punto);
        const float zoom = visorArrastre->GetZoom();
        const float factor = zoom != 0.0f ? -1.0f / zoom : 0.0f;
        punto[0] += factor * static_cast<float>(arrastreX);
        punto[1] += factor * static_cast<float>(arrastreY);
        visorArrastre->CentraEnPuntoPantalla(punto);
        arrastreX = arrastreY = 0;
    }
}

// ---- Mouse events of a 3D view ----

void SupraInterfaz::ProcesaRatonVisor(const EventoRatonMundo& evento)
{
    if (!cargada) return;
    ratonMovido = 1;
    ActualizaModificadores();
    Bicho* picado = BichoDePunto(evento.punto);
    if ((evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_IZQUIERDO_DOBLE) && IsPuntoValido(evento.punto) &&
        picado != nullptr)
        picado->IniciaParpadeo();
    // A global action (installed by a countdown element's button) takes the views' mouse events;
    // it runs for no selected character.
    if (accionModalActiva) {
        if (accionModal != nullptr) accionModal->ProcesaRaton(evento, nullptr);
        return;
    }
    if (modo == MODO_NORMAL || modo == MODO_MAPA) {
        if (subInterfazActual == nullptr) return;
        if (evento.tipo == EVT_IZQUIERDO_PULSADO) {
            if (!teclaCamara) subInterfazActual->ProcesaRaton(evento);
        } else if (evento.tipo == EVT_DERECHO_SOLTADO) {
            if (!ignoraDerecho && entorno->IsComandoActivo("DESACTIVAR_CURSOR_ACTIVO"))
                subInterfazActual->ProcesaRaton(evento);
        } else {
            subInterfazActual->ProcesaRaton(evento);
        }
        return;
    }
    if (modo == MODO_INTERROGACION && evento.tipo == EVT_DERECHO_SOLTADO) {
        modoAnterior = MODO_INTERROGACION;
        modo = MODO_NORMAL;
    }
}

void SupraInterfaz::MueveRatonVisor(const EventoRatonMundo& evento)
{
    if (!cargada) return;
    ratonMovido = 1;
    ActualizaModificadores();
    Bicho* picado = BichoDePunto(evento.punto);
    if (accionModalActiva && accionModal != nullptr) {
        accionModal->MueveRaton(evento, nullptr);
    } else if (teclaGiroInterior && visorArrastre != nullptr) {
        giroPendiente +=
            static_cast<uint32_t>(static_cast<int64_t>(static_cast<double>(ratonX - evento.x) * GRADO_BINARIO));
    } else if (teclaGiroCamara && visorArrastre != nullptr && !teclaSensible) {
        arrastreX += evento.x - ratonX;
        arrastreY += evento.y - ratonY;
    } else if (modo == MODO_CAMARA) {
        cursores[CURSOR_CAMARA] = picado != nullptr ? CURSOR_CAMARA_BICHO : CURSOR_CAMARA_SUELO;
    } else if (modo == MODO_OJO) {
        cursores[CURSOR_OJO] = picado != nullptr && IsBichoApuntable(picado) ? CURSOR_OJO_BICHO : CURSOR_OJO_SUELO;
    } else if ((modo == MODO_NORMAL || modo == MODO_MAPA) && subInterfazActual != nullptr) {
        const bool propio = picado != nullptr && (EsMiembroComando(picado) || IsChusma(picado));
        if (picado == nullptr || !propio || subInterfazActual->IsAccionEnCurso() ||
            picado == subInterfazActual->GetBicho())
            subInterfazActual->MueveRaton(evento);
    }
    ratonX = evento.x;
    ratonY = evento.y;
}

// ---- Key commands ----

void SupraInterfaz::ProcesaComando(const EventoInput& evento)
{
    if (!cargada || modoConsola) return;
    auto en = [&](const char* nombre) {
        const int32_t comando = entorno->BuscaComando(nombre);
        return comando != ControlTerminal::SIN_COMANDO && entorno->IsComandoEnEvento(comando, evento);
    };
    // 1.
    if (ultimoEstadoRaton && subInterfazActual) {
        subInterfazActual->SetCursorArmas(teclaArmas, ratonMovido, *ultimoEstadoRaton);
        subInterfazActual->SetCursorSensible(teclaSensible, ratonMovido, *ultimoEstadoRaton);
    }
    // 2.
    if (en("TOGGLE_INTERFAZ")) CambiaVisibilidad();
    // 3, 4.
    const bool izquierda = en("CURSOR_CAMARA_LEFT"), derecha = en("CURSOR_CAMARA_RIGHT");
    if (izquierda || derecha) {
        visorArrastre = entorno->GetVisorEnRaton();
        if (visorArrastre != nullptr) {
            const bool girable = visorArrastre->IsEscenarioGirable();
            if (izquierda) {
                if (girable)
                    visorArrastre->VistaAnterior();
                else
                    visorArrastre->GiraPuntoAnterior();
            }
            if (derecha) {
                if (girable)
                    visorArrastre->VistaSiguiente();
                else
                    visorArrastre->GiraPuntoSiguiente();
            }
        }
    }
    // 5.
    if (en("SELECCIONAR_SIGUIENTE_CHUSMA")) SiguienteChusma();
    if (en("SELECCIONAR_ANTERIOR_CHUSMA")) AnteriorChusma();
    // 6.
    ProcesaGrupos(evento);
    // 7.
    PuntoCursor punto;
    const bool hayPunto = entorno->GetPuntoRaton(punto) && IsPuntoValido(punto);
    if (en("DESACTIVAR_CURSOR_ACTIVO")) {
        if (ignoraDerecho) {
            ignoraDerecho = 0;
        } else if (modo == MODO_NORMAL) {
            Bicho* b = hayPunto ? BichoDePunto(punto) : nullptr;
            if (IsSeleccionablePersonaje(b))
                ignoraDerecho = SeleccionaPersonajeClic(b) ? 1 : 0;
            else if (IsSeleccionableChusma(b))
                ignoraDerecho = SeleccionaChusmaClic(b) ? 1 : 0;
            else if (IsSeleccionableVehiculo(b))
                ignoraDerecho = SeleccionaVehiculoClic(b) ? 1 : 0;
        } else if (modo == MODO_CAMARA) {
            if (!siguiendoCamara) {
                CambiaModo(MODO_NORMAL);
                camaraPorBoton = 0;
            }
        } else if (modo == MODO_OJO) {
            CambiaModo(MODO_NORMAL);
            ojoPorBoton = 0;
        } else {
            CambiaModo(MODO_NORMAL);
        }
    }
    // 8.
    if (en("USAR_CURSOR_ACTIVO") && hayPunto && (modo == MODO_CAMARA || modo == MODO_OJO)) {
        Bicho* b = BichoDePunto(punto);
        if (modo == MODO_CAMARA) {
            if (punto.NumEscenario != entorno->GetEscenarioActivo() && !siguiendoCamara) {
                if (b != nullptr && IsBichoApuntable(b))
                    entorno->SigueBichoActivo(b);
                else
                    entorno->DesplazaActivo(punto);
            }
        } else {
            if (b != nullptr && b->GetTipoCompor() == TIPO_VEHICULO && b->GetHabitaculo() != nullptr)
                b = entorno->GetConductor(b);
            if (b != nullptr && IsBichoApuntable(b))
                entorno->MarcaBicho(b);
            else
                entorno->ColocaTestigo(punto);
        }
    }
    // 9.
    if (layout) layout->ProcesaTecla(evento);
}

// ---- Terminal element presses ----

void SupraInterfaz::PulsaElemento(int32_t terminal, int32_t id)
{
    // 1. A press after question mode ends its handler.
    if (modo == MODO_INTERROGACION || modoAnterior == MODO_INTERROGACION) QuitaInterrogacion();
    // 2.
    if (terminal != 0) {
        if (subInterfazActual == nullptr) return;
        CambiaModo(MODO_NORMAL);
        if (terminal == subInterfazActual->GetIndice()) subInterfazActual->PulsaElemento(id);
        return;
    }
    // 3.
    if (const int32_t identidad = IdentidadDeCara(id); identidad != 0) {
        SeleccionaPorIdentidad(identidad);
        return;
    }
    const int32_t viejo = modo;
    if (id == Elemento("OJO")) {
        if (entorno->IsComandoActivo("ACTIVAR_CHIVATO")) {
            entorno->SetConoAutomatico();
        } else if (modo == MODO_OJO) {
            modo = MODO_NORMAL;
            cursores[CURSOR_NORMAL] = 1;
            ojoPorBoton = 0;
            modoAnterior = viejo;
        } else {
            modo = MODO_OJO;
            ojoPorBoton = 1;
            modoAnterior = viejo;
        }
    } else if (id == Elemento("COLECCIONARIO")) {
        entorno->PideCambioPantalla(PANTALLA_COLECCIONARIO);
    } else if (id == Elemento("CAMARA")) {
        if (!siguiendoCamara) {
            if (modo == MODO_CAMARA) {
                entorno->DetieneActivo();
                modo = MODO_NORMAL;
                cursores[CURSOR_NORMAL] = 1;
                camaraPorBoton = 0;
            } else {
                modo = MODO_CAMARA;
                camaraPorBoton = 1;
            }
            modoAnterior = viejo;
        }
    } else if (id == Elemento("MAPA")) {
        if (modo == MODO_MAPA) {
            modo = MODO_NORMAL;
            cursores[CURSOR_NORMAL] = 1;
        } else {
            modo = MODO_MAPA;
        }
        modoAnterior = viejo;
    } else if (id == Elemento("CUADERNO")) {
        entorno->PideCambioPantallaMenu();
    } else if (id == Elemento("CAMINO")) {
        MuestraCamino();
    } else if (id == Elemento("INTERROGACION")) {
        CambiaModo(MODO_INTERROGACION);
        if (interrogacion) {
            interrogacion->Activa();
            entorno->PonManejadorRaton(interrogacion.get());
        }
    } else if (id == Elemento("CARASELECCIONADA") || id == Elemento("CARASINDEFINIR")) {
        grupoCarasVisible = grupoCarasVisible ? 0 : 1;
        if (layout) layout->SetGrupoVisible(GRUPO_CARAS, grupoCarasVisible != 0);
    } else if (id == Elemento("PLAYBATCHGLOBAL")) {
        const bool arrancar = IsOrdenEnColas() && !IsColasConOrdenesEnCurso();
        for (const auto& cola : colasOrdenes) {
            if (arrancar && !cola->GetOrdenes().empty())
                cola->Activa();
            else if (!arrancar && cola->IsEnCurso())
                cola->Desactiva();
        }
    }
    PulsaCuentaAtras(id);
}

void SupraInterfaz::PulsaElementoSecundario(int32_t terminal, int32_t id)
{
    if (terminal != 0) {
        if (subInterfazActual != nullptr && subInterfazActual != multiple)
            subInterfazActual->MiraElemento(terminal, id);
        return;
    }
    if (id == Elemento("OJO")) {
        CambiaModo(MODO_NORMAL);
        entorno->SuspendeCono();
        if (entorno->IsComandoActivo("DESACTIVAR_CHIVATO")) apagarChivato = 1;
        return;
    }
    if (id == Elemento("CAMINO")) {
        QuitaCamino();
        return;
    }
    if (id == Elemento("CAMARA")) {
        if (!siguiendoCamara) entorno->DetieneActivo();
        CambiaModo(MODO_NORMAL);
        return;
    }
    const int32_t identidad = IdentidadDeCara(id);
    const bool seleccionada = id == Elemento("CARASELECCIONADA");
    if (identidad == 0 && !seleccionada) {
        CambiaModo(MODO_NORMAL);
        return;
    }
    Bicho* b = nullptr;
    if (seleccionada) {
        if (subInterfazActual == nullptr || subInterfazActual == multiple) return;
        b = subInterfazActual->GetBicho();
    } else {
        b = GetBichoPlantilla(identidad);
    }
    SubInterfaz* panel = BuscaSubInterfaz(b);
    if (b == nullptr || panel == nullptr || !EsMiembroComando(b) || !entorno->IsComandoLocal(b)) return;
    if (b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO) && GetDificultadFuente() != 0) return;
    Orden orden;
    orden.SetTipo(V_ABRE_INVENTARIO);
    panel->EnviaOrden(orden, 0);
}

// ---- Tooltips, cursor and pointing checks ----

bool SupraInterfaz::GetTextoAyuda(int32_t terminal, int32_t id, const char* texto, int32_t comando, char* salida,
                                  size_t tamano)
{
    (void)texto, (void)comando;
    if (terminal != 0)
        return subInterfazActual != nullptr &&
               subInterfazActual->GetTextoElemento(id, nullptr, 0, salida, static_cast<int32_t>(tamano));
    return id == Elemento("CAMINO") && GetTextoCamino(salida, tamano);
}

int32_t SupraInterfaz::GetCursor()
{
    if (modoConsola) return 0;
    int32_t cursor = cursores[CURSOR_NORMAL];
    PuntoCursor punto;
    entorno->GetPuntoRaton(punto);
    if (teclaCamara) return cursores[CURSOR_BLOQUEADO];
    if (accionModalActiva && accionModal != nullptr) return accionModal->GetCursor(punto, nullptr);
    Bicho* b = BichoDePunto(punto);
    if (IsSeleccionablePersonaje(b) || IsSeleccionableVehiculo(b))
        cursor = cursores[CURSOR_SELECCION_PERSONAJE];
    else if (IsSeleccionableChusma(b))
        cursor = cursores[CURSOR_SELECCION_CHUSMA];
    const bool seleccion = cursor == cursores[CURSOR_SELECCION_PERSONAJE] && cursor != cursores[CURSOR_NORMAL];
    switch (modo) {
    case MODO_CAMARA:
        if (siguiendoCamara) return cursores[CURSOR_NORMAL];
        cursores[CURSOR_CAMARA] = b != nullptr ? CURSOR_CAMARA_BICHO : CURSOR_CAMARA_SUELO;
        return cursores[CURSOR_CAMARA];
    case MODO_OJO:
        cursores[CURSOR_OJO] = b != nullptr && IsBichoApuntable(b) ? CURSOR_OJO_BICHO : CURSOR_OJO_SUELO;
        return cursores[CURSOR_OJO];
    case MODO_NORMAL:
    case MODO_MAPA:
        if (subInterfazActual != nullptr && !seleccion && cursor != cursores[CURSOR_SELECCION_CHUSMA])
            return subInterfazActual->GetCursor();
        return cursor;
    default: return cursor;
    }
}

bool SupraInterfaz::IsValidoSobreObjeto(Area* objeto)
{
    if (bloqueada || teclaGiroCamara) return false;
    if ((modo == MODO_NORMAL || modo == MODO_MAPA) && subInterfazActual != nullptr)
        return subInterfazActual->IsValidoSobreObjeto(objeto);
    return false;
}

bool SupraInterfaz::IsValidoSobreBicho(Bicho* b)
{
    if (bloqueada) return false;
    if (modo == MODO_CAMARA || modo == MODO_OJO) return IsBichoApuntable(b);
    if (modo == MODO_INTERROGACION) return false;
    if (subInterfazActual == nullptr) return IsBichoApuntable(b);
    if (EsMiembroComando(b) || IsChusma(b)) {
        if (teclaSensible || b == subInterfazActual->GetBicho()) return subInterfazActual->IsValidoSobreBicho(b);
        return true;
    }
    if (b != nullptr && b->GetTipoCompor() == TIPO_VEHICULO && b->GetHabitaculo() != nullptr) {
        Bicho* conductor = entorno->GetConductor(b);
        Bicho* quien = conductor != nullptr && entorno->IsComandoLocal(conductor) ? conductor : PasajeroAliado(b);
        if (quien != nullptr) return quien != subInterfazActual->GetBicho();
    }
    return subInterfazActual->IsValidoSobreBicho(b);
}

bool SupraInterfaz::IsBichoApuntable(Bicho* b)
{
    if (b == nullptr) return false;
    switch (modo) {
    case MODO_OJO: {
        if (b->GetVistaActiva() != nullptr) return true;
        if (b->GetTipoCompor() != TIPO_VEHICULO || b->GetHabitaculo() == nullptr) return false;
        Bicho* conductor = entorno->GetConductor(b);
        return conductor != nullptr && conductor->GetVistaActiva() != nullptr;
    }
    case MODO_CAMARA: return true;
    case MODO_NORMAL:
    case MODO_MAPA:
        if (teclaSensible) return false;
        if (EsMiembroComando(b) || IsChusma(b)) return true;
        return b->GetTipoCompor() == TIPO_VEHICULO && b->GetHabitaculo() != nullptr && PasajeroAliado(b) != nullptr;
    default: return false;
    }
}

// ---- The highlight under the cursor ----

void SupraInterfaz::ActualizaResaltado()
{
    PuntoCursor punto;
    Bicho* b = entorno->GetPuntoRaton(punto) && IsPuntoValido(punto) ? BichoDePunto(punto) : nullptr;
    if (b != nullptr && subInterfazActual != nullptr) {
        if (b == subInterfazActual->GetBicho()) b = nullptr;
        if (b != nullptr && subInterfazActual == multiple) {
            for (Bicho* m : multiple->GetListaBichos())
                if (m == b) b = nullptr;
        }
    }
    if (b == bichoResaltado) return;
    if (bichoResaltado != nullptr) bichoResaltado->QuitaFlagsPintado(FLAG_PINTADO_RESALTE);
    bichoResaltado = b;
    if (b != nullptr) b->PonFlagsPintado(FLAG_PINTADO_RESALTE);
}

// ---- Other entries ----

void SupraInterfaz::GuardaEstadoRaton(const PuntoCursor& punto)
{
    if (!cargada) return;
    if (!ultimoEstadoRaton) ultimoEstadoRaton = std::make_unique<EventoRatonMundo>();
    ultimoEstadoRaton->punto = punto;
}

void SupraInterfaz::CambiaResolucion(int32_t ancho, int32_t alto)
{
    if (layout) layout->CambiaResolucion(ancho, alto);
}

void SupraInterfaz::CambiaEscenarioVisor(int32_t escenario)
{
    if (subInterfazActual != nullptr) subInterfazActual->Gancho37(escenario);
}

// ---- Developer services ----

void SupraInterfaz::TeletransportaActual()
{
    if (subInterfazActual == nullptr || !ultimoEstadoRaton || ultimoEstadoRaton->punto.PoligonoSuelo == nullptr) return;
    const PuntoCursor& p = ultimoEstadoRaton->punto;
    Orden orden;
    orden.SetTipo(V_TELETRANSPORTATE_A_PUNTO);
    if (auto* destino = orden.Get<ParametrosPunto>()) {
        destino->pos.x = p.PuntoMundo[0];
        destino->pos.y = p.PuntoMundo[1];
        destino->pos.z = p.PuntoMundo[2];
        destino->pos.poligono = p.PoligonoSuelo;
    }
    subInterfazActual->EnviaOrden(orden, 0);
}

void SupraInterfaz::GolpeaPorTecla(int32_t tecla, bool golpesPermitidos, bool fuerte)
{
    const int32_t identidad = GetIdentidadPorTecla(tecla);
    if (!golpesPermitidos || identidad == 0) return;
    SubInterfaz* panel = BuscaSubInterfazPorIdentidad(identidad);
    Bicho* b = panel != nullptr ? panel->GetBicho() : nullptr;
    if (b == nullptr) return;
    entorno->GolpeaBicho(b, fuerte ? GOLPE_FUERTE : GOLPE_NORMAL);
}

void SupraInterfaz::RecargaTexturasEnCursor()
{
    if (Bicho* b = entorno->BuscaBichoEnCursor()) entorno->RecargaTexturas(b);
}
