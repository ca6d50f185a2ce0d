// The element factory of the layout: an element definition of the layout file becomes a control
// terminal element of its kind, read from the definition's block and listed in its terminal; in
// the console-style interface, the face and button definitions register their pictures in the
// console panels instead.
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Interfaz/ControlMulti.h"
#include "Juego/Interfaz/ElementosTerminal.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/VentanasElementos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "data/ParGlobal.h"
#include "platform/Plataforma.h"

namespace {

std::string Texto(const NodoDatos* nodo)
{
    const char* t = nodo != nullptr ? nodo->ValorTexto() : nullptr;
    return t != nullptr ? std::string(t) : std::string();
}

bool IsConsola() { return g_ParGlobal != nullptr && g_ParGlobal->interfazConsolas != 0; }

bool IsTerminalValido(int32_t terminal) { return terminal >= 0 && terminal < NUM_TERMINALES_INTERFAZ; }

std::unique_ptr<ControlTerminal> CreaDeTipo(TipoElementoInterfaz tipo)
{
    switch (tipo) {
    case ELEMENTO_MULTI: return std::make_unique<ControlMulti>();
    case ELEMENTO_BOTON: return std::make_unique<ControlBoton>();
    case ELEMENTO_STATIC: return std::make_unique<ControlStatic>();
    case ELEMENTO_CARA: return std::make_unique<ControlCara>();
    case ELEMENTO_GESTORCARAS: return std::make_unique<ControlGestorCaras>();
    case ELEMENTO_LIBRETA: return std::make_unique<ControlLibreta>();
    case ELEMENTO_TECLA: return std::make_unique<ControlTecla>();
    case ELEMENTO_BARRA: return std::make_unique<ControlBarra>();
    case ELEMENTO_TRIBARRA: return std::make_unique<ControlTriBarra>();
    case ELEMENTO_CARASELECCIONADA: return std::make_unique<ControlCaraSeleccionada>();
    case ELEMENTO_CONTADOR: return std::make_unique<ControlContador>();
    default: return nullptr;
    }
}

// The ids of the elements being created along one chain of containers: a container named again
// further down the chain (an element contained in itself, or two in each other) is not created a
// second time, so a looping file ends with the element left without its container.
std::array<bool, NUM_IDS_ELEMENTO_INTERFAZ> s_enCreacion{};

struct MarcaCreacion {
    int32_t id;
    explicit MarcaCreacion(int32_t i) : id(i) { s_enCreacion[static_cast<size_t>(id)] = true; }
    ~MarcaCreacion() { s_enCreacion[static_cast<size_t>(id)] = false; }
    MarcaCreacion(const MarcaCreacion&) = delete;
    MarcaCreacion& operator=(const MarcaCreacion&) = delete;
};

}  // namespace

bool LayoutInterfaz::LeeDefinicion(const NodoDatos* definicion, DefinicionElemento& leida)
{
    leida = DefinicionElemento{};
    if (definicion == nullptr) return false;
    const NodoDatos* palabra = definicion->GetHijoIndice(0);
    leida.bloque = definicion->GetHijoIndice(1);
    if (palabra == nullptr || leida.bloque == nullptr) return false;
    const std::string tipo = Texto(palabra);
    leida.tipo = BuscaTipoElementoInterfaz(tipo.c_str());
    leida.id = GetIndiceElementoInterfaz(Texto(leida.bloque->GetHijo("ELEM")).c_str());
    leida.contenedor = GetIndiceElementoInterfaz(Texto(leida.bloque->GetHijo("CONTENIDOEN")).c_str());
    return true;
}

const NodoDatos* LayoutInterfaz::BuscaDefinicion(int32_t duenoDef, int32_t id) const
{
    if (raiz == nullptr || id <= 0 || id >= NUM_IDS_ELEMENTO_INTERFAZ || duenoDef < 0) return nullptr;
    const NodoDatos* duenos = raiz->GetHijo("DUENOS");
    const NodoDatos* lista = duenos != nullptr ? duenos->GetHijoIndice(duenoDef) : nullptr;
    if (lista == nullptr) return nullptr;
    const int32_t cuenta = lista->GetNumHijos();
    for (int32_t i = 0; i < cuenta; ++i) {
        const NodoDatos* definicion = lista->GetHijoIndice(i);
        const NodoDatos* bloque = definicion != nullptr ? definicion->GetHijoIndice(1) : nullptr;
        if (bloque == nullptr) continue;
        if (GetIndiceElementoInterfaz(Texto(bloque->GetHijo("ELEM")).c_str()) == id) return definicion;
    }
    return nullptr;
}

int32_t LayoutInterfaz::CreaElementoPorId(int32_t terminal, int32_t duenoDef, int32_t id)
{
    if (fichero == nullptr) return 1;
    const NodoDatos* definicion = BuscaDefinicion(duenoDef, id);
    if (definicion == nullptr) return 0;
    if (IsConsola())
        RegistraEnPanel(definicion);
    else
        CreaElemento(terminal, duenoDef, definicion);
    return 0;
}

ControlTerminal* LayoutInterfaz::CreaElemento(int32_t terminal, int32_t duenoDef, const NodoDatos* definicion)
{
    DefinicionElemento leida;
    if (!IsTerminalValido(terminal) || !LeeDefinicion(definicion, leida)) return nullptr;

    ControlTerminal* contenedor = nullptr;
    if (leida.contenedor != 0) {
        contenedor = BuscaElemento(terminal, leida.contenedor);
        if (contenedor == nullptr && fichero != nullptr && !s_enCreacion[static_cast<size_t>(leida.contenedor)]) {
            const NodoDatos* definicionContenedor = BuscaDefinicion(duenoDef, leida.contenedor);
            if (definicionContenedor != nullptr) {
                const MarcaCreacion marca(leida.id > 0 ? leida.id : 0);
                if (IsConsola())
                    RegistraEnPanel(definicionContenedor);
                else
                    CreaElemento(terminal, duenoDef, definicionContenedor);
            }
            contenedor = BuscaElemento(terminal, leida.contenedor);
        }
    }

    if (ControlTerminal* existente = BuscaElemento(terminal, leida.id)) return existente;

    // A list walked right now refuses new entries: the element is not made rather than lost.
    if (elementos[static_cast<size_t>(terminal)].GetIteradores() > 0) return nullptr;
    std::unique_ptr<ControlTerminal> elemento = CreaDeTipo(leida.tipo);
    if (!elemento) return nullptr;
    if (elemento->Lee(this, terminal, leida.bloque, contenedor) != 0) {
        // Reading may have told the container the element was available: it forgets the element
        // before the element goes.
        elemento->SetDisponible(false);
        return nullptr;
    }
    elemento->SetVisibleGrupo(true);
    elemento->SetContenedor(contenedor);
    ControlTerminal* creado = elemento.release();
    elementos[static_cast<size_t>(terminal)].Anade(creado);
    if (contenedor != nullptr) contenedor->AnadeMiembro(creado);
    if (leida.tipo == ELEMENTO_MULTI) AnadeMulti(*static_cast<ControlMulti*>(creado));
    return creado;
}

GEImagen* LayoutInterfaz::BuscaPrimeraImagen(const NodoDatos* bloque, int32_t& id, bool anadeLibreria)
{
    id = GetIndiceElementoInterfaz(Texto(bloque->GetHijo("ELEM")).c_str());
    if (id == 0) return nullptr;
    const std::string nombreSet = Texto(bloque->GetHijo("BMPS"));
    const InfoBoton* set = BuscaInfoBoton(nombreSet.c_str());
    if (set == nullptr) return nullptr;
    if (anadeLibreria) {
        if (!set->usarLibreria)
            AnadeLibreria(LIBRERIA_ITEMS_MOCHILA);
        else if (!set->libreria.empty())
            AnadeLibreria(set->libreria.c_str());
    }
    if (set->estados.empty()) return nullptr;
    return BuscaImagen(set->estados.front()[InfoBoton::NORMAL].c_str());
}

bool LayoutInterfaz::RegistraEnPanel(const NodoDatos* definicion)
{
    DefinicionElemento leida;
    if (!LeeDefinicion(definicion, leida)) return false;
    if (leida.tipo == ELEMENTO_CARA) return RegistraCaraPanel(leida.bloque);
    if (leida.tipo == ELEMENTO_BOTON) return RegistraBotonPanel(leida.bloque);
    return false;
}

bool LayoutInterfaz::RegistraCaraPanel(const NodoDatos* bloque)
{
    int32_t id = 0;
    GEImagen* imagen = BuscaPrimeraImagen(bloque, id, false);
    if (imagen == nullptr || !paneles[PANEL_CONSOLA_CARAS]) return false;
    paneles[PANEL_CONSOLA_CARAS]->AnadeImagen(id, imagen);
    return true;
}

bool LayoutInterfaz::RegistraBotonPanel(const NodoDatos* bloque)
{
    int32_t id = 0;
    GEImagen* imagen = BuscaPrimeraImagen(bloque, id, true);
    if (imagen == nullptr) return false;
    for (int32_t panel : {PANEL_CONSOLA_ITEMS_1, PANEL_CONSOLA_ITEMS_2})
        if (paneles[static_cast<size_t>(panel)]) paneles[static_cast<size_t>(panel)]->AnadeImagen(id, imagen);
    return true;
}

int32_t LayoutInterfaz::BuscaIdElemento(const char* nombre) { return GetIndiceElementoInterfaz(nombre); }

int32_t LayoutInterfaz::BuscaGrupo(const char* nombre) { return GetIndiceGrupoInterfaz(nombre); }

int32_t LayoutInterfaz::BuscaComando(const char* nombre)
{
    return dueno != nullptr ? dueno->BuscaComando(nombre) : ControlTerminal::SIN_COMANDO;
}

void LayoutInterfaz::AnadeLibreria(const char* nombre)
{
    GEConjuntoLibrerias* librerias = dueno != nullptr ? dueno->GetLibreriasInterfaz() : nullptr;
    if (librerias == nullptr || nombre == nullptr || nombre[0] == '\0') return;
    // Libraries named by the layout file are files of the interface folder: a name that would
    // leave it is refused as a missing file would be.
    if (!IsNombreDatosSeguro(nombre)) {
        char linea[320];
        std::snprintf(linea, sizeof linea, "Interface: INTERFAZ.MSB: the library \"%.200s\" is refused (outside %s)\n",
                      nombre, CARPETA_INTERFAZ);
        plataforma::SalidaDepuracion(linea);
        return;
    }
    const std::string ruta = std::string(CARPETA_INTERFAZ) + nombre;
    librerias->AnadeLibreria(ruta.c_str());
}

GEImagen* LayoutInterfaz::BuscaImagen(const char* nombre)
{
    GEConjuntoLibrerias* librerias = dueno != nullptr ? dueno->GetLibreriasInterfaz() : nullptr;
    if (librerias == nullptr || nombre == nullptr || nombre[0] == '\0') return nullptr;
    return librerias->BuscaImagen(nombre);
}

GEImagen* LayoutInterfaz::BuscaMarco(const char* nombre)
{
    return libreriaFondos && nombre != nullptr ? libreriaFondos->BuscaImagen(nombre) : nullptr;
}

GEFuente* LayoutInterfaz::GetFuente(int32_t cual) { return dueno != nullptr ? dueno->GetFuente(cual) : nullptr; }

void LayoutInterfaz::GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas)
{
    if (dueno != nullptr)
        dueno->GetTextoComando(comando, texto, longitud, comillas);
    else if (texto != nullptr && longitud > 0)
        texto[0] = '\0';
}

V_Ventana* LayoutInterfaz::GetRaiz() { return dueno != nullptr ? dueno->GetRaiz() : nullptr; }

std::unique_ptr<DibujoCara> LayoutInterfaz::CreaDibujoCara(const NodoDatos& bloque, const InfoBoton* conjunto)
{
    return dueno != nullptr ? dueno->CreaDibujoCara(bloque, conjunto) : nullptr;
}

std::unique_ptr<ColaCara> LayoutInterfaz::CreaColaCara() { return dueno != nullptr ? dueno->CreaColaCara() : nullptr; }

std::unique_ptr<V_GraficoControl> LayoutInterfaz::CreaVentanaLibreta(ControlTerminal& elemento, const NodoDatos& bloque)
{
    return dueno != nullptr ? dueno->CreaVentanaLibreta(elemento, bloque) : nullptr;
}
