#include "Juego/Interfaz/VentanasJuego.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <new>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "Juego/Intendencia/FlagsIntendencia.h"
#include "Juego/Intendencia/InfoJugador.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/ConfigFuentes.h"
#include "data/Configuracion.h"
#include "data/Fichero.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NodosTexto.h"
#include "data/NombreDatos.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "platform/Plataforma.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Boton.h"

VentanasJuego* g_VentanasJuego = nullptr;

namespace {

constexpr LineaIndice kLineas23[] = {
    {44, 51, 0},   {44, 65, 0},   {44, 80, 0},   {44, 95, 0},   {44, 109, 0},  {44, 123, 0},
    {44, 137, 0},  {44, 152, 0},  {44, 166, 0},  {44, 181, 0},  {44, 196, 0},  {44, 211, 0},
    {44, 225, 0},  {44, 239, 0},  {44, 253, 0},  {44, 268, 28}, {224, 190, 0}, {224, 205, 0},
    {224, 220, 0}, {224, 234, 0}, {224, 248, 0}, {224, 262, 0}, {224, 277, 0},
};
constexpr LineaIndice kLineas32[] = {
    {44, 51, 0},   {44, 65, 0},   {44, 80, 0},   {44, 95, 0},   {44, 109, 0},  {44, 123, 0},  {44, 137, 0},
    {44, 152, 0},  {44, 166, 0},  {44, 181, 0},  {44, 196, 0},  {44, 211, 0},  {44, 225, 0},  {44, 239, 0},
    {44, 253, 0},  {44, 268, 28}, {224, 60, 0},  {224, 75, 0},  {224, 89, 0},  {224, 104, 0}, {224, 118, 0},
    {224, 132, 0}, {224, 147, 0}, {224, 162, 0}, {224, 176, 0}, {224, 190, 0}, {224, 205, 0}, {224, 220, 0},
    {224, 234, 0}, {224, 248, 0}, {224, 262, 0}, {224, 277, 0},
};
static_assert(std::size(kLineas23) == VentanasJuego::LINEAS_CON_GRAFICOS);
static_assert(std::size(kLineas32) == VentanasJuego::LINEAS_SIN_GRAFICOS);

constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpacidadPlena = 32;
// A page file is text: anything larger is refused before it is read.
constexpr int32_t kMaxFicheroPaginas = 4 << 20;

const char* const kImagenesBotones[4] = {"Boton_Anterior", "Boton_Siguiente", "Boton_Mission", "Boton_MenuPrincipal"};
const int32_t kPosicionBotones[4][2] = {{48, 258}, {338, 265}, {366, 165}, {367, 57}};

GERect RectPantalla()
{
    const int32_t ancho = g_Configuracion ? g_Configuracion->GetAnchoPantalla() : 640;
    const int32_t alto = g_Configuracion ? g_Configuracion->GetAltoPantalla() : 480;
    return GERect{0, 0, ancho, alto};
}

// A viewer spot of an objective ("ESCENARIO", "POS", "CAMARA", "INCLINACION", "GIRO", "ZOOM").
PuntoVistaLibro LeePunto(const NodoDatos* nodo)
{
    PuntoVistaLibro p;
    if (nodo == nullptr) return p;
    char escenario[64] = {};
    nodo->GetCadena("ESCENARIO", escenario, sizeof escenario, "");
    nodo->GetVector3("POS", p.pos, 0.0f, 0.0f, 0.0f);
    p.camara = nodo->GetInt("CAMARA", -1);
    p.inclinacion = nodo->GetFloat("INCLINACION", 40.0f);
    p.giro = nodo->GetFloat("GIRO", 0.0f);
    p.zoom = nodo->GetFloat("ZOOM", 1.0f);
    p.valido = escenario[0] != '\0' ? 1 : 0;
    p.escenario = p.valido && g_Mundo ? g_Mundo->GetNumEscenario(escenario) : -1;
    return p;
}

// The children of a node in reading order: a list's elements, a record's members.
std::vector<const NodoDatos*> Hijos(const NodoDatos& nodo)
{
    std::vector<const NodoDatos*> hijos;
    if (const auto* bloque = dynamic_cast<const NodoBloque*>(&nodo)) {
        for (const NodoBloque::Miembro& m : bloque->GetMiembros()) hijos.push_back(m.nodo);
        return hijos;
    }
    for (int32_t k = 0; k < nodo.GetNumHijos(); ++k) hijos.push_back(nodo.GetHijoIndice(k));
    return hijos;
}

int32_t NumEscenario(const char* nombre) { return g_Mundo ? g_Mundo->GetNumEscenario(nombre) : -1; }

InfoJugador* Info()
{
    Intendencia* i = g_Mundo ? g_Mundo->Gestores().GetIntendencia().get() : nullptr;
    return i ? i->GetInfo() : nullptr;
}

// An integer variable of the mission logic; 0 when it is not set.
int32_t VariableMision(const char* nombre)
{
    Intendencia* i = g_Mundo ? g_Mundo->Gestores().GetIntendencia().get() : nullptr;
    VariablesMision* v = i ? i->GetVariables() : nullptr;
    const int32_t k = v ? v->GetIndiceVariable(nombre) : -1;
    const VariablesMision::Variable* var = k >= 0 ? v->GetVariable(k) : nullptr;
    return var ? var->entero : 0;
}

// A button takes its picture (and makes the two shades it draws with).
void PonImagenBoton(V_Boton* boton, GEImagen* imagen)
{
    if (boton != nullptr) boton->SetImagen(imagen);
}

}  // namespace

VentanasJuego::VentanasJuego(EntornoVentanasJuego* entorno)
    : entorno(entorno), lineas(kLineas32), numLineas(LINEAS_SIN_GRAFICOS)
{
    posMapa[0] = FLT_MAX;
    posMapa[1] = posMapa[2] = 0.0f;
}

VentanasJuego::~VentanasJuego() { Libera(); }

void VentanasJuego::Libera()
{
    if (g_VentanasJuego == this) g_VentanasJuego = nullptr;
    for (auto& p : paginas)
        for (auto& e : p->elementos) e->Descarga();
    actual = libreta = objetivos = nullptr;
    indiceActual = -1;
    paginas.clear();
    std::fill(std::begin(botones), std::end(botones), nullptr);
    gestor.reset();
    disposicion.reset();
    libreriasPaginas.reset();
    librerias.reset();
    fondo = nullptr;
    libreriaPrincipal = nullptr;
    std::fill(std::begin(imagenesBotones), std::end(imagenesBotones), nullptr);
    fuente.reset();
    abierto = 0;
    visoresCambiados = 0;
    lineaResaltada = -1;
}

int32_t VentanasJuego::Inicializa(const char* codigoMision)
{
    Libera();
    gestor.reset(new (std::nothrow) GestorVentanas);
    librerias.reset(new (std::nothrow) GEConjuntoLibrerias);
    libreriasPaginas.reset(new (std::nothrow) GEConjuntoLibrerias);
    auto* raiz = new (std::nothrow) V_MarcoVentanasJuego;
    const GERect rect = RectPantalla();
    bool hecho = gestor && librerias && libreriasPaginas && raiz && gestor->Crea() == 0 &&
                 raiz->Crea(0, "VENTANAS_JUEGO", &rect) == 0 && librerias->Inicializa() == 0 &&
                 libreriasPaginas->Inicializa() == 0;
    if (hecho) {
        gestor->SetVentanaRaiz(raiz);
        raiz = nullptr;
        for (V_Boton*& b : botones) {
            b = new (std::nothrow) V_Boton;
            if (!b || b->Crea(true, false) != 0) {
                delete b;
                b = nullptr;
                hecho = false;
                break;
            }
            gestor->GetRaiz()->AnadeHijo(b);
        }
    }
    delete raiz;
    if (!hecho) {
        Libera();
        return 1;
    }
    libreriaPrincipal = librerias->AnadeLibreria(LIBRERIA);
    if (libreriaPrincipal) libreriaPrincipal->CalculaPaletas(g_FormatoRGB565);
    fondo = librerias->BuscaImagen("MANUAL");
    for (int32_t i = 0; i < 4; ++i) imagenesBotones[i] = librerias->BuscaImagen(kImagenesBotones[i]);
    for (int32_t i = 0; i < 4; ++i) PonImagenBoton(botones[i], imagenesBotones[i]);
    fuente = GEFuente::Crea(FUENTE);
    if (fuente && !fuente->IsCargada()) fuente.reset();
    regla = ReglaPalabras{};
    if (fuente && fuente->IsDobleByte()) {
        regla.dobleByte = true;
        for (size_t b = 0; b < regla.primerByte.size(); ++b)
            regla.primerByte[b] = fuente->EsPrimerByteDoble(uint8_t(b));
        if (g_ConfigFuentes != nullptr) {
            regla.espacioAlto = g_ConfigFuentes->espacioIdeograficoHigh;
            regla.espacioBajo = g_ConfigFuentes->espacioIdeograficoLow;
        }
    }
    auto nota = std::make_unique<PaginaManual>(LIBRETA, PaginaManual::LIBRETA);
    nota->bloquea = 1;
    libreta = nota.get();
    paginas.push_back(std::move(nota));
    if (!LeeFicheroPaginas(PAGINAS)) LeeFicheroPaginas(PAGINAS_SALIDA);
    contadorMision = codigoMision && std::strcmp(codigoMision, "CZ") == 0 && entorno ? entorno->CuentaUniformes() : 0;
    return 0;
}

bool VentanasJuego::LeeFicheroPaginas(const char* ruta)
{
    if (!g_SistemaFicheros) return false;
    std::unique_ptr<Fichero> f(g_SistemaFicheros->Abre(ruta, MODO_LECTURA));
    if (!f) return false;
    const int32_t tamano = f->Tamano();
    if (tamano < 0 || tamano > kMaxFicheroPaginas) {
        std::fprintf(stderr, "Book: the page file %s is refused (%d bytes)\n", ruta, tamano);
        return true;
    }
    std::vector<char> datos(size_t(tamano) + 1, '\0');
    const int32_t leidos = tamano > 0 ? f->Lee(datos.data(), tamano) : 0;
    if (leidos != tamano) {
        std::fprintf(stderr, "Book: the page file %s reads short\n", ruta);
        return true;
    }
    LeePaginasManual(*this, datos.data(), size_t(tamano));
    return true;
}

void VentanasJuego::LeeTextosMision(const char* carpeta, const char* codigo)
{
    if (!entorno || !carpeta || !codigo) return;
    const NodoDatos* raiz = entorno->AbreMision();
    const bool tiene = raiz && raiz->GetInt("TIENE_TEXTOS_ESPECIFICOS", 0) != 0;
    entorno->CierraMision();
    if (!tiene) return;
    if (!IsNombreDatosSeguro(carpeta) || !IsNombreDatosSeguro(codigo)) return;
    char ruta[300];
    const int n = std::snprintf(ruta, sizeof ruta, "%s%s\\%s%s", "DATA\\MISIONES\\", carpeta, codigo, "_Objetivos.txt");
    if (n <= 0 || size_t(n) >= sizeof ruta) return;
    LeeFicheroPaginas(ruta);
}

void VentanasJuego::AnadePagina(std::unique_ptr<PaginaManual> pagina, bool conGraficos)
{
    paginas.push_back(std::move(pagina));
    DividePagina(paginas.size() - 1, conGraficos);
}

// ---- Layout ------------------------------------------------------------------------------------

void VentanasJuego::SeleccionaDisposicion(bool conGraficos)
{
    lineas = conGraficos ? kLineas23 : kLineas32;
    numLineas = conGraficos ? LINEAS_CON_GRAFICOS : LINEAS_SIN_GRAFICOS;
}

int32_t VentanasJuego::AnchoTexto(const char* texto, size_t longitud) const
{
    if (!fuente) return int32_t(longitud) * ANCHO_SIN_FUENTE;
    const std::string trozo(texto, longitud);
    return fuente->GetAnchoTexto(trozo.c_str());
}

int32_t VentanasJuego::AnchoDisponible(int32_t i, int32_t sangria) const
{
    int32_t ancho = ANCHO_LINEA - (i >= 0 && i < numLineas ? std::max(lineas[i].sangria, sangria) : sangria);
    if (i == numLineas - 1) ancho -= RECORTE_ULTIMA;
    return ancho;
}

size_t ReglaPalabras::Caracter(const char* texto, size_t i, size_t n) const
{
    return dobleByte && i + 1 < n && primerByte[uint8_t(texto[i])] ? 2 : 1;
}

size_t ReglaPalabras::Separador(const char* texto, size_t i, size_t n) const
{
    if (texto[i] == ' ') return 1;
    const bool ideografico = dobleByte && (espacioAlto != 0 || espacioBajo != 0) && i + 1 < n &&
                             uint8_t(texto[i]) == espacioAlto && uint8_t(texto[i + 1]) == espacioBajo;
    return ideografico ? 2 : 0;
}

std::string VentanasJuego::Escrito(const char* texto, size_t desde, size_t hasta) const
{
    std::string escrito;
    for (size_t i = desde; i < hasta;) {
        const size_t separador = regla.Separador(texto, i, hasta);
        if (separador == 2) {
            escrito += ' ';
            i += 2;
            continue;
        }
        const size_t largo = regla.Caracter(texto, i, hasta);
        escrito.append(texto + i, largo);
        i += largo;
    }
    return escrito;
}

template <typename F>
int32_t VentanasJuego::Distribuye(const char* texto, int32_t sangria, int32_t primera, F&& linea)
{
    const size_t n = texto ? std::strlen(texto) : 0;
    // The separators and the characters step whole: a character of two bytes is never split.
    auto saltaSeparadores = [&](size_t p) {
        for (size_t s = 0; p < n && (s = regla.Separador(texto, p, n)) != 0;) p += s;
        return p;
    };
    auto saltaPalabra = [&](size_t p) {
        while (p < n && regla.Separador(texto, p, n) == 0) p += regla.Caracter(texto, p, n);
        return p;
    };
    size_t pos = 0;
    int32_t i = primera, cuenta = 0;
    do {
        // Words are added while the line stays narrower than the width available; the word that
        // reaches it goes to the next line, unless it is alone on its line.
        const int32_t ancho = AnchoDisponible(i, sangria);
        size_t fin = pos;
        while (fin < n) {
            const size_t siguiente = saltaPalabra(saltaSeparadores(fin));
            if (fin > pos) {
                const std::string escrito = Escrito(texto, pos, siguiente);
                if (AnchoTexto(escrito.c_str(), escrito.size()) >= ancho) break;
            }
            fin = siguiente;
        }
        linea(i, pos, fin);
        pos = saltaSeparadores(fin);
        ++i;
        ++cuenta;
    } while (pos < n);
    return cuenta;
}

int32_t VentanasJuego::PintaTexto(GELienzo* lienzo, const char* texto, int32_t inicio, bool centrado, int32_t sangria,
                                  bool resaltado, int32_t minimo)
{
    const int32_t primera = std::max(inicio, minimo);
    const uint32_t color = lienzo ? (resaltado ? lienzo->GetColor(255, 0, 0) : lienzo->GetColor(0, 0, 0)) : 0;
    const int32_t n = Distribuye(texto, sangria, primera, [&](int32_t i, size_t desde, size_t hasta) {
        if (!lienzo || !fuente || i < 0 || i >= numLineas) return;
        const LineaIndice& l = lineas[i];
        int32_t x = ORIGEN_X + l.x + std::max(l.sangria, sangria);
        const std::string trozo = Escrito(texto, desde, hasta);
        if (centrado) x += AnchoDisponible(i, sangria) / 2 - AnchoTexto(trozo.c_str(), trozo.size()) / 2;
        lienzo->PintaTexto(fuente.get(), x, ORIGEN_Y + l.y - 2, color, trozo.c_str(), kModoSolido);
    });
    return primera + n;
}

int32_t VentanasJuego::MideTexto(const char* texto, int32_t sangria, int32_t inicio)
{
    return Distribuye(texto, sangria, inicio, [](int32_t, size_t, size_t) {});
}

int32_t VentanasJuego::PosicionCorte(const char* texto, int32_t sangria, int32_t inicio, int32_t cuantas)
{
    size_t corte = texto ? std::strlen(texto) : 0;
    bool cortado = false;
    Distribuye(texto, sangria, inicio, [&](int32_t i, size_t desde, size_t) {
        if (!cortado && i >= cuantas) {
            corte = desde;
            cortado = true;
        }
    });
    return int32_t(corte);
}

void VentanasJuego::DividePagina(size_t indice, bool conGraficos)
{
    while (indice < paginas.size()) {
        PaginaManual& pagina = *paginas[indice];
        SeleccionaDisposicion(pagina.conGraficos != 0);
        int32_t corriente = 0;
        size_t desbordado = pagina.elementos.size();
        for (size_t k = 0; k < pagina.elementos.size(); ++k) {
            if (!pagina.elementos[k]->IsTexto()) continue;
            auto& t = static_cast<ElementoTexto&>(*pagina.elementos[k]);
            t.linea = std::max(t.linea, corriente);
            corriente = t.linea + MideTexto(t.texto.c_str(), t.sangria, t.linea);
            if (corriente >= numLineas) {
                desbordado = k;
                break;
            }
        }
        if (desbordado == pagina.elementos.size()) return;
        auto& t = static_cast<ElementoTexto&>(*pagina.elementos[desbordado]);
        const size_t corte = size_t(PosicionCorte(t.texto.c_str(), t.sangria, t.linea, numLineas));
        if (t.texto.size() <= corte + 1) return;
        if (pagina.orden == -1) pagina.orden = 0;
        pagina.ultimaCadena = 0;
        auto nueva = std::make_unique<PaginaManual>(EXTENSION, PaginaManual::TEXTO);
        nueva->bloquea = pagina.bloquea;
        nueva->orden = pagina.orden + 1;
        nueva->ultimaCadena = 1;
        std::unique_ptr<ElementoTexto> resto = t.CopiaResto(t.texto.substr(corte));
        t.texto.resize(corte);
        resto->linea = 1;
        SeleccionaDisposicion(false);
        int32_t siguiente = resto->linea + MideTexto(resto->texto.c_str(), resto->sangria, resto->linea);
        nueva->elementos.push_back(std::move(resto));
        std::vector<std::unique_ptr<ElementoPagina>> quedan;
        for (size_t k = desbordado + 1; k < pagina.elementos.size(); ++k) {
            std::unique_ptr<ElementoPagina>& e = pagina.elementos[k];
            if (e->IsTexto()) {
                auto& m = static_cast<ElementoTexto&>(*e);
                m.linea = siguiente;
                siguiente = m.linea + MideTexto(m.texto.c_str(), m.sangria, m.linea);
                nueva->elementos.push_back(std::move(e));
            } else if (conGraficos) {
                nueva->elementos.push_back(std::move(e));
            } else {
                quedan.push_back(std::move(e));
            }
        }
        pagina.elementos.resize(desbordado + 1);
        for (auto& e : quedan) pagina.elementos.push_back(std::move(e));
        paginas.insert(paginas.begin() + std::ptrdiff_t(indice) + 1, std::move(nueva));
        ++indice;
    }
}

// ---- Opening and closing -----------------------------------------------------------------------

void VentanasJuego::QuitaObjetivos()
{
    for (size_t i = 0; i < paginas.size();) {
        if (paginas[i].get() == objetivos) {
            // The chain split from it follows it.
            size_t fin = i + 1;
            while (fin < paginas.size() && paginas[fin]->nombre == EXTENSION && paginas[fin]->orden > 0) ++fin;
            for (size_t k = i; k < fin; ++k) {
                if (paginas[k].get() == actual) {
                    actual = nullptr;
                    indiceActual = -1;
                }
                for (auto& e : paginas[k]->elementos) e->Descarga();
            }
            paginas.erase(paginas.begin() + std::ptrdiff_t(i), paginas.begin() + std::ptrdiff_t(fin));
            objetivos = nullptr;
            continue;
        }
        ++i;
    }
    for (size_t i = 0; i < paginas.size(); ++i)
        if (paginas[i].get() == actual) indiceActual = int32_t(i);
}

void VentanasJuego::Abre()
{
    GestorVisores* visores = entorno ? entorno->GetVisores() : nullptr;
    if (visores) disposicion = visores->GuardaDisposicion();
    if (V_Visor* activo = visores ? visores->GetVisorActivo() : nullptr) {
        vistaDefecto = std::clamp(activo->GetVistaCamara(), 0, 3);
        anguloDefecto = 90 * vistaDefecto;
    }
    abierto = 1;
    Coloca();
    if (libreriasPaginas) libreriasPaginas->LiberaTodas();
    principal.valido = secundario.valido = destino.valido = 0;
    posMapa[0] = FLT_MAX;
    QuitaObjetivos();
    auto nueva = std::make_unique<PaginaManual>(OBJETIVOS, PaginaManual::OBJETIVOS);
    objetivos = nueva.get();
    nueva->Activa(*this);
    paginas.push_back(std::move(nueva));
    DividePagina(paginas.size() - 1, true);
    if (actual && actual->tipo == PaginaManual::TEXTO) {
        IrAPaginaIndice(indiceActual);
    } else {
        IrAPagina(OBJETIVOS);
    }
}

void VentanasJuego::RestauraVisores()
{
    if (visoresCambiados && disposicion && entorno && entorno->GetVisores())
        entorno->GetVisores()->RestauraDisposicion(*disposicion);
    visoresCambiados = 0;
}

void VentanasJuego::Cierra()
{
    RestauraVisores();
    disposicion.reset();
    abierto = 0;
    PaginaManual* antes = actual;
    QuitaObjetivos();
    if (actual && actual == antes && actual->tipo != PaginaManual::OBJETIVOS) actual->Desactiva(*this);
    actual = nullptr;
    indiceActual = -1;
    if (libreriasPaginas) libreriasPaginas->LiberaTodas();
}

void VentanasJuego::Coloca()
{
    if (!gestor || !gestor->GetRaiz()) return;
    gestor->GetRaiz()->SetRect(RectPantalla());
    for (int32_t i = 0; i < 4; ++i)
        if (botones[i]) botones[i]->SetPosicion(kPosicionBotones[i][0], kPosicionBotones[i][1]);
}

// ---- Navigation --------------------------------------------------------------------------------

int32_t VentanasJuego::BuscaPagina(const char* nombre) const
{
    for (size_t i = 0; i < paginas.size(); ++i)
        if (nombre && paginas[i]->nombre == nombre) return int32_t(i);
    return -1;
}

void VentanasJuego::ActualizaBotonesMision()
{
    const bool ocultos = actual == nullptr || actual->bloquea;
    PonImagenBoton(botones[MISION], ocultos ? nullptr : imagenesBotones[MISION]);
    PonImagenBoton(botones[MENU_PRINCIPAL], ocultos ? nullptr : imagenesBotones[MENU_PRINCIPAL]);
}

void VentanasJuego::IrAPaginaIndice(int32_t indice)
{
    if (actual && actual->tipo != PaginaManual::OBJETIVOS) actual->Desactiva(*this);
    if (indice == -1) indice = BuscaPagina(MENU);
    actual = indice >= 0 && size_t(indice) < paginas.size() ? paginas[size_t(indice)].get() : nullptr;
    indiceActual = actual ? indice : -1;
    if (actual) {
        SeleccionaDisposicion(actual->conGraficos != 0);
        if (abierto && actual->tipo != PaginaManual::OBJETIVOS) actual->Activa(*this);
    }
    ActualizaBotonesMision();
}

void VentanasJuego::IrAPagina(const char* nombre) { IrAPaginaIndice(BuscaPagina(nombre)); }

bool VentanasJuego::PuedePasarPagina(const PaginaManual* a, const PaginaManual* b)
{
    if (!a || !b) return false;
    if (!a->bloquea && !b->bloquea && !a->nombre.empty() && !b->nombre.empty()) {
        const bool especialA = a->nombre == OBJETIVOS || a->nombre == LIBRETA;
        const bool especialB = b->nombre == OBJETIVOS || b->nombre == LIBRETA;
        if ((!especialA && !especialB) || a->nombre == b->nombre) return true;
    }
    return a->orden != -1 && b->orden != -1 && a->orden < b->orden;
}

void VentanasJuego::PaginaAnterior()
{
    if (indiceActual <= 0) return;
    PaginaManual* destinoPagina = paginas[size_t(indiceActual - 1)].get();
    if (PuedePasarPagina(destinoPagina, actual)) IrAPaginaIndice(indiceActual - 1);
}

void VentanasJuego::PaginaSiguiente()
{
    if (indiceActual < 0 || size_t(indiceActual + 1) >= paginas.size()) return;
    PaginaManual* destinoPagina = paginas[size_t(indiceActual + 1)].get();
    if (PuedePasarPagina(actual, destinoPagina)) IrAPaginaIndice(indiceActual + 1);
}

// ---- Frame, drawing and input ------------------------------------------------------------------

void VentanasJuego::Actualiza()
{
    if (gestor) gestor->Actualiza();
}

void VentanasJuego::Pinta(GELienzo& lienzo)
{
    if (fondo) lienzo.PintaImagen(ORIGEN_X, ORIGEN_Y, fondo, 0, nullptr, kModoSolido, kOpacidadPlena);
    if (actual) {
        SeleccionaDisposicion(actual->conGraficos != 0);
        int32_t siguiente = 0;
        for (auto& e : actual->elementos) {
            const int32_t fin = e->Pinta(lienzo, *this, siguiente);
            if (e->IsTexto()) siguiente = fin;
        }
    }
    for (V_Boton* b : botones) PonImagenBoton(b, b ? b->GetImagen() : nullptr);
    if (gestor) gestor->Pinta(lienzo);
}

void VentanasJuego::ProcesaBoton(V_Ventana* emisor, int32_t codigo, int32_t)
{
    if (codigo == V_Boton::COMANDO_IZQUIERDO) PulsaBoton(emisor);
}

void VentanasJuego::PulsaBoton(V_Ventana* boton)
{
    if (boton == nullptr) return;
    if (boton == botones[ANTERIOR]) {
        PaginaAnterior();
    } else if (boton == botones[SIGUIENTE]) {
        PaginaSiguiente();
    } else if (actual && !actual->bloquea) {
        if (boton == botones[MISION])
            IrAPagina(BuscaPagina(OBJETIVOS) >= 0 ? OBJETIVOS : MENU);
        else if (boton == botones[MENU_PRINCIPAL])
            IrAPagina(MENU);
    }
}

uint8_t VentanasJuego::ProcesaEvento(const EventoInput& evento)
{
    if (gestor) {
        if (evento.tipo & EVT_GRUPO_TECLADO)
            gestor->ProcesaTecla(0, evento);
        else if (evento.tipo & EVT_GRUPO_RATON)
            gestor->ProcesaRaton(0, evento);
        else
            gestor->EnviaMensaje(0, evento);
    }
    const bool escape = evento.tipo == EVT_TECLA_PULSADA && evento.param1 == plataforma::vk::ESCAPE;
    if (evento.tipo == EVT_DERECHO_SOLTADO || escape) {
        if (actual && (actual->bloquea || actual->tipo == PaginaManual::LIBRETA)) {
            RestauraVisores();
            IrAPagina(OBJETIVOS);
            return ATENDIDO;
        }
        return SALIR;
    }
    if (actual && !actual->bloquea) {
        if (evento.tipo == EVT_RATON_MOVIDO) lineaResaltada = LineaEnPunto(evento.param1, evento.param2);
        if (evento.tipo == EVT_IZQUIERDO_PULSADO) {
            const int32_t linea = LineaEnPunto(evento.param1, evento.param2);
            if (linea >= 0) {
                SeleccionaDisposicion(actual->conGraficos != 0);
                std::string enlace;
                for (auto& e : actual->elementos)
                    if (const char* nombre = e->GetEnlace(*this, linea); nombre && nombre[0]) {
                        enlace = nombre;
                        break;
                    }
                if (!enlace.empty()) {
                    IrAPagina(enlace.c_str());
                    return ATENDIDO;
                }
            }
        }
    }
    if (evento.tipo == EVT_TECLA_PULSADA && (evento.modificadores & MOD_ALT) == 0) {
        if (evento.param1 == plataforma::vk::LEFT) PaginaAnterior();
        if (evento.param1 == plataforma::vk::RIGHT) PaginaSiguiente();
    }
    if (actual && evento.tipo == EVT_TECLA_PULSADA) actual->ProcesaTecla(*this, evento.param1, evento.modificadores);
    return ATENDIDO;
}

void VentanasJuego::SalRaton()
{
    if (gestor) gestor->SalRaton();
}

void VentanasJuego::CancelaCaptura()
{
    if (gestor) gestor->CancelaCaptura();
}

int32_t VentanasJuego::LineaEnPunto(int32_t x, int32_t y) const
{
    const int32_t dx = x - ORIGEN_X, dy = y - ORIGEN_Y;
    for (int32_t i = 0; i < numLineas; ++i) {
        const LineaIndice& l = lineas[i];
        const bool ultima = i == numLineas - 1;
        const int32_t x0 = ultima ? l.x : l.x + l.sangria;
        const int32_t ancho = ultima ? ANCHO_ULTIMA : ANCHO_LINEA - l.sangria;
        if (dx >= x0 && dx < x0 + ancho && dy >= l.y - ALTO_LINEA && dy < l.y) return i;
    }
    return -1;
}

// ---- Objectives and notebook -------------------------------------------------------------------

bool VentanasJuego::IsConPosMapa() const { return posMapa[0] != FLT_MAX; }

void VentanasJuego::SeleccionaObjetivo(const ElementoObjetivo& o)
{
    principal = o.principal;
    secundario = o.secundario;
    destino = o.destino;
    etiquetaDestino = o.destino.etiqueta != nullptr ? o.destino.etiqueta : "";
    destino.etiqueta = etiquetaDestino.c_str();
    std::copy(o.posMapa, o.posMapa + 3, posMapa);
    paginaExplicativa = o.paginaExplicativa;
}

void VentanasJuego::CargaObjetivos(PaginaManual& pagina)
{
    if (!g_Mundo || !entorno) return;
    const NodoDatos* raiz = entorno->AbreMision();
    if (raiz == nullptr) {
        entorno->CierraMision();
        return;
    }
    raiz->GetCadena("NOMBRE_MISION", nombreMision, sizeof nombreMision, "");
    if (const NodoDatos* libretaNodo = raiz->GetHijo("LIBRETA")) {
        const std::vector<const NodoDatos*> registros = Hijos(*libretaNodo);
        for (size_t i = 0; i < 4; ++i) {
            mapas[i] = RegistroMapaLibro{};
            const NodoDatos* r = i < registros.size() ? registros[i] : nullptr;
            if (r == nullptr) continue;
            if (r->GetHijo("FACTOR")) {
                mapas[i].factorX = mapas[i].factorY = r->GetFloat("FACTOR", 0.1f);
            } else {
                mapas[i].factorX = r->GetFloat("FACTORX", 0.1f);
                mapas[i].factorY = r->GetFloat("FACTORY", 0.1f);
            }
            mapas[i].offsetX = r->GetInt("OFFSETX", 0);
            mapas[i].offsetY = r->GetInt("OFFSETY", 0);
        }
        violeta = raiz->GetBool("VIOLETA", false) ? 1 : 0;
        mapaActual = mapas[std::clamp(vistaDefecto, 0, 3)];
    }
    int32_t linea = 0;
    if (const NodoDatos* briefing = raiz->GetHijo("BRIEFING")) {
        LeeSeccionObjetivos(*briefing, InfoJugador::OBJETIVO, pagina, "OBJE", linea);
        LeeSeccionObjetivos(*briefing, InfoJugador::OBJETIVO_SEC, pagina, "SOBJ", linea);
        LeeSeccionObjetivos(*briefing, InfoJugador::PISTA, pagina, "OPIS", linea);
    }
    entorno->CierraMision();
}

void VentanasJuego::LeeSeccionObjetivos(const NodoDatos& briefing, int32_t clase, PaginaManual& pagina,
                                        const char* titulo, int32_t& linea)
{
    SeleccionaDisposicion(pagina.conGraficos != 0);
    auto cabecera = std::make_unique<ElementoTexto>();
    const char* textoTitulo = g_TablaTextos ? g_TablaTextos->GetTextoNombre(titulo) : nullptr;
    cabecera->texto = textoTitulo ? textoTitulo : "";
    cabecera->centrado = 1;
    cabecera->linea = linea;
    pagina.elementos.push_back(std::move(cabecera));
    int32_t h = linea + 1;
    const InfoJugador* info = Info();
    const std::vector<const NodoDatos*> hijos = Hijos(briefing);
    for (const NodoDatos* item : hijos) {
        if (item == nullptr || item->GetHijo("NOMBRE") == nullptr) continue;
        char nombre[512] = {};
        item->GetCadena("NOMBRE", nombre, sizeof nombre, "");
        const int32_t indice = info ? info->GetIndiceInfo(nombre) : -1;
        const InfoJugador::Item* datos = info ? info->GetItem(indice) : nullptr;
        if (!datos || !datos->visible || datos->tipo != clase) continue;
        char clave[8] = {};
        item->GetCadena("FLITXT", clave, sizeof clave, "");
        const char* texto = nullptr;
        if (clave[0] && entorno) texto = entorno->GetTextoMision(clave);
        auto o = std::make_unique<ElementoObjetivo>();
        o->enlace = LIBRETA;
        o->texto = texto ? texto : "";
        if (std::strcmp(nombre, "REPARTE_UNIFORMES") == 0) {
            const int32_t faltan = contadorMision - VariableMision("PRIS_LIBERADOS");
            if (faltan > 0) {
                char cuenta[640];
                std::snprintf(cuenta, sizeof cuenta, "%s (%d)", o->texto.c_str(), faltan);
                o->texto = cuenta;
            }
        }
        o->linea = h;
        o->sangria = 20;
        const int32_t ocupa = MideTexto(o->texto.c_str(), o->sangria, h);
        if (datos->conseguido) {
            auto ok = std::make_unique<ElementoGrafico>();
            ok->imagenNombre = "Ok";
            ok->anclado = 1;
            ok->linea = h;
            ok->Carga(*this);
            pagina.elementos.push_back(std::move(ok));
        }
        if (item->GetHijo("TEXTO_EXPLICATIVO")) {
            char explicativa[128] = {};
            item->GetCadena("TEXTO_EXPLICATIVO", explicativa, sizeof explicativa, "");
            o->paginaExplicativa = explicativa;
            o->tipo = ElementoPagina::TEXTO;
        }
        o->principal = LeePunto(item->GetHijo("INFOVISORPRINCIPAL"));
        o->secundario = LeePunto(item->GetHijo("INFOVISORSECUNDARIO"));
        if (const NodoDatos* t = item->GetHijo("TARGET")) {
            const PuntoVistaLibro p = LeePunto(t);
            o->destino.escenario = p.escenario;
            std::copy(p.pos, p.pos + 3, o->destino.pos);
            o->destino.valido = p.valido;
        }
        if (item->GetHijo("POSMAPA")) item->GetVector3("POSMAPA", o->posMapa, 0.0f, 0.0f, 0.0f);
        o->destino.etiqueta = nullptr;  // set once the entry has its place
        ElementoObjetivo* puesto = o.get();
        pagina.elementos.push_back(std::move(o));
        puesto->destino.etiqueta = puesto->texto.c_str();
        h += ocupa;
    }
    linea = h;
}

void VentanasJuego::ActivaLibreta(PaginaManual& pagina)
{
    if (!paginaExplicativa.empty()) {
        // The page is reached from the notebook: it keeps the spots shown below.
        const std::string destinoPagina = paginaExplicativa;
        IrAPagina(destinoPagina.c_str());
    } else if (!(violeta && entorno && entorno->IsOpcion("NOVIOLETAS")) && IsConPosMapa()) {
        pagina.elementos.clear();
        pagina.elementos.push_back(std::make_unique<ElementoGrafico>());  // the pointer
        pagina.elementos.push_back(std::make_unique<ElementoGrafico>());  // the map
        ConstruyeMapaLibreta(pagina, GetVistaExterior(), GetAnguloExterior());
    }
    GestorVisores* visores = entorno ? entorno->GetVisores() : nullptr;
    if (!visores || (!principal.valido && !secundario.valido)) return;
    MarcaVisoresCambiados();
    visores->OrdenaYSitua(secundario.valido ? 5 : 0, true, GERect{});
    auto muestra = [&](const PuntoVistaLibro& p, int32_t visor) {
        V_Visor* v = visores->GetVisor(visor);
        if (v && p.valido && p.escenario >= 0)
            v->SetEscenario(p.escenario, p.pos, p.camara, p.inclinacion, p.giro, p.zoom, nullptr, false);
    };
    muestra(principal, secundario.valido ? 2 : 0);
    if (secundario.valido) muestra(secundario, 1);
}

void VentanasJuego::ConstruyeMapaLibreta(PaginaManual& pagina, int32_t indice, int32_t angulo)
{
    pagina.vista = indice;
    pagina.angulo = angulo;
    if (pagina.elementos.size() < 2) return;
    char mision[260] = {};
    const char* nombre = nombreMision[0] ? nombreMision : (entorno ? entorno->GetNombreSesion() : nullptr);
    std::snprintf(mision, sizeof mision, "%s", nombre ? nombre : "");
    auto* puntero = static_cast<ElementoGrafico*>(pagina.elementos[0].get());
    auto* mapa = static_cast<ElementoGrafico*>(pagina.elementos[1].get());
    char imagen[64], libreria[400];
    std::snprintf(imagen, sizeof imagen, "Manual_Libreta_%03d", angulo);
    std::snprintf(libreria, sizeof libreria, "Manual_libreta_%03d_%s.GRL", angulo, mision);
    mapa->Descarga();
    mapa->imagenNombre = imagen;
    mapa->libreria = libreria;
    mapa->x = 41;
    mapa->y = 22;
    mapa->Carga(*this);
    puntero->Descarga();
    puntero->imagenNombre = "APUNTADOR";
    puntero->libreria.clear();
    float px = 0.0f, py = 0.0f;
    if (IsConPosMapa() && entorno && entorno->ProyectaVistaExterior(indice, posMapa, px, py)) {
        const RegistroMapaLibro& r = mapas[std::clamp(indice, 0, 3)];
        puntero->x = r.offsetX + int32_t(px * r.factorX);
        puntero->y = int32_t(py * r.factorY) + r.offsetY - 41;
        if (mapa->imagen) puntero->Carga(*this);
    }
}

int32_t VentanasJuego::GetVistaExterior() const
{
    const int32_t exterior = NumEscenario("EXTERIOR");
    if (exterior >= 0 && principal.escenario == exterior) return principal.camara;
    if (exterior >= 0 && secundario.escenario == exterior) return secundario.camara;
    return vistaDefecto;
}

int32_t VentanasJuego::GetAnguloExterior() const
{
    if (NumEscenario("EXTERIOR") < 0) return 0;
    const int32_t cuadrante = entorno ? entorno->GetCuadranteVistaExterior(GetVistaExterior()) : -1;
    if (cuadrante < 0) return anguloDefecto;
    return cuadrante >= 1 && cuadrante <= 3 ? 90 * cuadrante : 0;
}

void VentanasJuego::SetVistaExterior(int32_t indice)
{
    const int32_t exterior = NumEscenario("EXTERIOR");
    GestorVisores* visores = entorno ? entorno->GetVisores() : nullptr;
    if (exterior < 0 || !entorno || !entorno->HayVistasExterior()) return;
    PuntoVistaLibro* p = principal.escenario == exterior    ? &principal
                         : secundario.escenario == exterior ? &secundario
                                                            : nullptr;
    if (p == nullptr) return;
    p->camara = indice;
    if (!p->valido || !visores) return;
    const int32_t visor = p == &principal ? (secundario.valido ? 2 : 0) : 1;
    if (V_Visor* v = visores->GetVisor(visor)) {
        v->SetEscenario(p->escenario, p->pos, p->camara, p->inclinacion, p->giro, p->zoom, nullptr, false);
        MarcaVisoresCambiados();
    }
}
