#include "Juego/Interfaz/FicheroInterfaz.h"

#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Interfaz/ControlMulti.h"
#include "Juego/Interfaz/PanelesSelector.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "data/ParGlobal.h"
#include "platform/Plataforma.h"

CreadorPanelesConsola g_CreadorPanelesConsola = &CreaPanelesSelector;

namespace {

// The elements every layout creates in terminal 0 from owner 0, in this order: the notebook, the
// look, camera and map buttons, the face scroll buttons, the selected face, the backgrounds, the
// notebook page, the question button, the path and collection buttons and their backgrounds.
constexpr int32_t kElementosFijos[] = {105, 82, 87, 88, 120, 121, 124, 90, 89, 91, 92, 106, 83, 84, 85, 86};

constexpr const char* kPalabrasTipo[NUM_TIPOS_ELEMENTO_INTERFAZ] = {
    "MULTI", "BOTON",    "STATIC",           "CARA",    "GESTORCARAS", "LIBRETA", "TECLA",
    "BARRA", "TRIBARRA", "CARASELECCIONADA", "CONTADOR"};

void Informa(const char* formato, const char* texto)
{
    char linea[512];
    std::snprintf(linea, sizeof linea, formato, texto);
    plataforma::SalidaDepuracion(linea);
}

std::string Texto(const NodoDatos* nodo)
{
    const char* t = nodo != nullptr ? nodo->ValorTexto() : nullptr;
    return t != nullptr ? std::string(t) : std::string();
}

bool IsConsola() { return g_ParGlobal != nullptr && g_ParGlobal->interfazConsolas != 0; }

}  // namespace

TipoElementoInterfaz BuscaTipoElementoInterfaz(const char* palabra)
{
    if (palabra == nullptr) return ELEMENTO_DESCONOCIDO;
    for (int32_t i = 0; i < NUM_TIPOS_ELEMENTO_INTERFAZ; ++i)
        if (IgualesSinMayusculas(palabra, kPalabrasTipo[i])) return static_cast<TipoElementoInterfaz>(i);
    return ELEMENTO_DESCONOCIDO;
}

const char* GetPalabraTipoElemento(TipoElementoInterfaz tipo)
{
    return tipo >= 0 && tipo < NUM_TIPOS_ELEMENTO_INTERFAZ ? kPalabrasTipo[tipo] : "";
}

LayoutInterfaz::LayoutInterfaz() { Reinicia(); }

LayoutInterfaz::~LayoutInterfaz()
{
    Libera();
    if (fichero != nullptr && g_GestorFicherosDatos != nullptr) g_GestorFicherosDatos->LiberaFichero(fichero);
}

void LayoutInterfaz::UsaFichero(FicheroDatos* nuevo)
{
    if (fichero != nullptr && fichero != nuevo && g_GestorFicherosDatos != nullptr)
        g_GestorFicherosDatos->LiberaFichero(fichero);
    fichero = nuevo;
    raiz = nullptr;
}

void LayoutInterfaz::Reinicia()
{
    for (auto& p : paneles) p.reset();
    dueno = nullptr;
    popupAbierto.fill(0);
    terminalActivo.fill(0);
    for (auto& fila : elecciones) fila.fill(0);
    anchoAplicado = altoAplicado = 0;
    interruptor = 0;
    terminalVisible = true;
    terminalSuprimido = false;
    libreriaFondos.reset();
}

int32_t LayoutInterfaz::Carga(DuenoLayout* nuevoDueno)
{
    if (cargado) Libera();
    Reinicia();
    dueno = nuevoDueno;

    if (fichero == nullptr && g_GestorFicherosDatos != nullptr)
        fichero = g_GestorFicherosDatos->Carga(FICHERO_LAYOUT_INTERFAZ, nullptr);
    raiz = fichero != nullptr ? fichero->GetRaiz() : nullptr;
    if (fichero == nullptr || raiz == nullptr)
        Informa("Interface: the layout file %s cannot be read\n", FICHERO_LAYOUT_INTERFAZ);

    bool panelesBien = true;
    if (IsConsola()) {
        if (g_CreadorPanelesConsola == nullptr || g_CreadorPanelesConsola(paneles, dueno) != 0) {
            Informa("Interface: %s\n", "the console panels cannot be created");
            panelesBien = false;
        }
    }
    // A malformed picture set is kept as read; the layout loads all the same.
    if (raiz != nullptr) LeeBotones();

    if (raiz != nullptr && panelesBien) {
        for (int32_t id : kElementosFijos) CreaElementoPorId(0, 0, id);
        libreriaFondos = std::make_unique<GELibreriaGrafica>();
        if (libreriaFondos->Carga(FICHERO_FONDOS_BOTONES) != 0) {
            Informa("Interface: the button frames %s cannot be read\n", FICHERO_FONDOS_BOTONES);
            libreriaFondos.reset();
        }
    }

    SetTerminalActivo(0, true);

    if (raiz == nullptr || !panelesBien) {
        Libera();
        UsaFichero(nullptr);
        return 1;
    }
    cargado = true;
    return 0;
}

bool LayoutInterfaz::LeeBotones()
{
    const NodoDatos* botones = raiz != nullptr ? raiz->GetHijo("BOTONES") : nullptr;
    if (botones == nullptr) return true;
    bool bien = true;
    const bool sinVioletas = g_Configuracion != nullptr && g_Configuracion->noVioletas;
    const int32_t numSets = botones->GetNumHijos();
    for (int32_t i = 0; i < numSets; ++i) {
        const NodoDatos* set = botones->GetHijoIndice(i);
        const NodoDatos* info = set != nullptr ? set->GetHijo("INFOBOTON") : nullptr;
        const NodoDatos* listaEstados = info != nullptr ? info->GetHijoIndice(1) : nullptr;
        if (listaEstados == nullptr) continue;
        auto boton = std::make_unique<InfoBoton>();
        boton->nombre = Texto(info->GetHijoIndice(0));
        bool setBien = !boton->nombre.empty();
        const int32_t numEstados = listaEstados->GetNumHijos();
        for (int32_t e = 0; e < numEstados; ++e) {
            const NodoDatos* estado = listaEstados->GetHijoIndice(e);
            std::array<std::string, 4> leido;
            for (int32_t k = 0; k < 4 && estado != nullptr; ++k) leido[k] = Texto(estado->GetHijoIndice(k));
            if (leido[InfoBoton::NORMAL].empty()) setBien = false;
            boton->estados.push_back(std::move(leido));
        }
        boton->libreria = Texto(set->GetHijo("LIBRERIA"));
        // The library is a file of the interface folder: a name that would leave it is refused,
        // and the set then has no library, as when the file is missing.
        if (!boton->libreria.empty() && !IsNombreDatosSeguro(boton->libreria.c_str())) {
            Informa("Interface: INTERFAZ.MSB, BOTONES: the library \"%s\" is refused (outside DATA\\INTERFAZ\\)\n",
                    boton->libreria.c_str());
            boton->libreria.clear();
        }
        boton->usarLibreria = set->GetBool("USARLIBRERIA", false);
        if (set->GetBool("MORADO", false) && sinVioletas && !infoBotones.empty()) {
            const InfoBoton& primero = *infoBotones.front();
            boton->estados = primero.estados;
            boton->libreria = primero.libreria;
            boton->usarLibreria = primero.usarLibreria;
        }
        if (!setBien) {
            Informa("Interface: INTERFAZ.MSB, BOTONES: the picture set \"%s\" lacks its name or a normal picture\n",
                    boton->nombre.c_str());
            bien = false;
        }
        infoBotones.push_back(std::move(boton));
    }
    return bien;
}

const InfoBoton* LayoutInterfaz::BuscaInfoBoton(const char* nombre)
{
    if (nombre == nullptr) return nullptr;
    for (const auto& b : infoBotones)
        if (IgualesSinMayusculas(b->nombre, nombre)) return b.get();
    return nullptr;
}

const NodoDatos* LayoutInterfaz::GetNombrado(const char* seccion, const char* nombre) const
{
    if (fichero == nullptr || raiz == nullptr || nombre == nullptr) return nullptr;
    const NodoDatos* bloque = raiz->GetHijo(seccion);
    return bloque != nullptr ? bloque->GetHijo(nombre) : nullptr;
}

const NodoDatos* LayoutInterfaz::GetPlantilla(const char* nombre) { return GetNombrado("LAYOUT", nombre); }
const NodoDatos* LayoutInterfaz::GetPosicionNombrada(const char* nombre) { return GetNombrado("POSELEM", nombre); }
const NodoDatos* LayoutInterfaz::GetTamanoNombrado(const char* nombre) { return GetNombrado("TAMELEM", nombre); }
const NodoDatos* LayoutInterfaz::GetPosLetra(const char* nombre) { return GetNombrado("POSLETRA", nombre); }

int32_t LayoutInterfaz::FinalizaCarga()
{
    int32_t resolucion[2] = {640, 480};
    if (g_Configuracion != nullptr) g_Configuracion->GetResolucion(resolucion);
    return FinalizaCarga(resolucion[0], resolucion[1]);
}

int32_t LayoutInterfaz::FinalizaCarga(int32_t ancho, int32_t alto)
{
    for (auto& lista : elementos) {
        CIteradorLista<ControlTerminal*> it;
        for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza()) it.Actual()->AplicaAnclaje(ancho, alto);
    }
    anchoAplicado = ancho;
    altoAplicado = alto;
    if (fichero != nullptr && g_GestorFicherosDatos != nullptr) g_GestorFicherosDatos->LiberaFichero(fichero);
    fichero = nullptr;
    raiz = nullptr;
    for (int32_t t = NUM_TERMINALES_INTERFAZ - 1; t >= 0; --t) {
        for (int32_t id = NUM_IDS_ELEMENTO_INTERFAZ - 1; id >= 0; --id) {
            const int32_t recordado = elecciones[t][id];
            if (recordado == 0) continue;
            auto* multi = dynamic_cast<ControlMulti*>(BuscaElemento(t, id));
            if (multi != nullptr) multi->SetEleccion(BuscaElemento(t, recordado));
        }
    }
    return 0;
}

void LayoutInterfaz::CambiaResolucion(int32_t ancho, int32_t alto)
{
    for (auto& lista : elementos) {
        CIteradorLista<ControlTerminal*> it;
        for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza()) {
            it.Actual()->QuitaAnclaje(anchoAplicado, altoAplicado);
            it.Actual()->AplicaAnclaje(ancho, alto);
        }
    }
    anchoAplicado = ancho;
    altoAplicado = alto;
}

int32_t LayoutInterfaz::Serializa(int32_t direccion, FlujoGrabaCarga* flujo, DuenoLayout* nuevoDueno)
{
    if (direccion == CARGA) {
        const int32_t r = Carga(nuevoDueno);
        if (r != 0) return r;
    }
    std::array<int32_t, NUM_TERMINALES_INTERFAZ> popups = popupAbierto;
    for (int32_t& p : popups)
        if (GrabaCargaValor(direccion, &p, flujo) != 0) return 1;
    auto leidas = elecciones;
    for (auto& fila : leidas)
        for (int32_t& e : fila)
            if (GrabaCargaValor(direccion, &e, flujo) != 0) return 1;
    if (direccion == GRABA) return 0;
    // An open pop-up and a remembered choice name element ids: anything else is a damaged save,
    // refused whole rather than kept in part.
    for (int32_t p : popups)
        if (p < 0 || p >= NUM_IDS_ELEMENTO_INTERFAZ) return 1;
    for (const auto& fila : leidas)
        for (int32_t e : fila)
            if (e < 0 || e >= NUM_IDS_ELEMENTO_INTERFAZ) return 1;
    popupAbierto = popups;
    elecciones = leidas;
    return 0;
}

void LayoutInterfaz::BorraElementos()
{
    for (int32_t t = 0; t < NUM_TERMINALES_INTERFAZ; ++t) {
        // An element leaving takes itself off the pop-up list; the lists are emptied first so that
        // no element is reached through them while the others are deleted.
        multis[t].Vacia();
        std::vector<ControlTerminal*> lista;
        CIteradorLista<ControlTerminal*> it;
        for (it.Inicia(&elementos[t], true); !it.IsFinal(); it.Avanza()) lista.push_back(it.Actual());
        it.Termina();
        elementos[t].Vacia();
        for (ControlTerminal* e : lista) delete e;
        multis[t].Vacia();
    }
}

void LayoutInterfaz::Libera()
{
    for (auto& p : paneles) {
        if (p) p->Libera();
        p.reset();
    }
    BorraElementos();
    infoBotones.clear();
    libreriaFondos.reset();
    cargado = false;
}

bool LayoutInterfaz::IsTerminalActivo(int32_t terminal) const
{
    return terminal >= 0 && terminal < NUM_TERMINALES_INTERFAZ && terminalActivo[terminal] != 0;
}

int32_t LayoutInterfaz::GetEleccionRecordada(int32_t terminal, int32_t id) const
{
    if (terminal < 0 || terminal >= NUM_TERMINALES_INTERFAZ || id < 0 || id >= NUM_IDS_ELEMENTO_INTERFAZ) return 0;
    return elecciones[terminal][id];
}

PanelConsola* LayoutInterfaz::GetPanelConsola(int32_t i) const
{
    return i >= 0 && i < NUM_PANELES_CONSOLA ? paneles[i].get() : nullptr;
}

CLista<ControlTerminal*>* LayoutInterfaz::GetElementos(int32_t terminal)
{
    return terminal >= 0 && terminal < NUM_TERMINALES_INTERFAZ ? &elementos[terminal] : nullptr;
}

CLista<ControlMulti*>* LayoutInterfaz::GetMultis(int32_t terminal)
{
    return terminal >= 0 && terminal < NUM_TERMINALES_INTERFAZ ? &multis[terminal] : nullptr;
}

int32_t GrabaCargaNombrePanel(int32_t direccion, char (&nombre)[LARGO_NOMBRE_PANEL_GUARDADO + 1],
                              FlujoGrabaCarga* flujo)
{
    char campo[LARGO_NOMBRE_PANEL_GUARDADO] = {};
    if (direccion == GRABA) std::memcpy(campo, nombre, LongitudTextoHasta(nombre, sizeof campo));
    if (GrabaCargaBytes(flujo, direccion, campo, sizeof campo) != 0) return 1;
    if (direccion == CARGA) {
        const size_t largo = LongitudTextoHasta(campo, sizeof campo);
        std::memcpy(nombre, campo, largo);
        nombre[largo] = '\0';
    }
    return 0;
}
