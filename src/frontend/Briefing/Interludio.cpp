#include "frontend/Briefing/Interludio.h"

#include <cstdio>
#include <cstring>

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/ContextoVista.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "platform/Plataforma.h"

namespace {

// The scene's camera: looking from the south, a sixth of a turn down.
constexpr int32_t kInclinacionCamara = 0x2AAAAAAA;
constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpaco = 32;

int32_t Falla(const char* fichero, const char* motivo)
{
    char texto[500];
    std::snprintf(texto, sizeof texto, "Interlude %.300s: %s\n", fichero ? fichero : "", motivo);
    plataforma::SalidaDepuracion(texto);
    return 1;
}

const char* Texto(const NodoDatos* nodo, const char* clave)
{
    const NodoDatos* hijo = nodo ? nodo->GetHijo(clave) : nullptr;
    return hijo ? hijo->ValorTexto() : nullptr;
}

std::string Corta(const char* texto, size_t maximo) { return std::string(texto, strnlen(texto, maximo)); }

}  // namespace

PersonajeInterludio::PersonajeInterludio() = default;

PersonajeInterludio::~PersonajeInterludio()
{
    if (modelo) modelo->Libera();
}

int32_t AccionLanzaSecuencia::Configura(Interludio& dueno, const NodoDatos* parametros)
{
    const char* nombre = Texto(parametros, "PERSONAJE");
    const char* texto = Texto(parametros, "SECUENCIA");
    personaje = nombre ? dueno.BuscaPersonaje(nombre) : nullptr;
    if (personaje == nullptr || texto == nullptr) return 1;
    secuencia = Corta(texto, MAX_SECUENCIA);
    bucle = parametros->GetBool("LOOP", false) ? 1 : 0;
    return 0;
}

bool AccionLanzaSecuencia::Ejecuta()
{
    if (personaje->animacion) personaje->animacion->SetAnimacionPorNombre(secuencia.c_str(), -1.0f, true);
    personaje->bucle = bucle;
    return true;
}

bool GuionInterludio::Paso()
{
    while (!pendientes.empty() && pendientes.front()->tick <= contador) {
        enCurso.push_back(std::move(pendientes.front()));
        pendientes.erase(pendientes.begin());
    }
    for (size_t i = 0; i < enCurso.size();) {
        if (enCurso[i]->Ejecuta()) {
            enCurso[i]->Libera();
            enCurso.erase(enCurso.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    ++contador;
    return pendientes.empty() && enCurso.empty();
}

void GuionInterludio::Vacia()
{
    for (auto& a : pendientes) a->Libera();
    for (auto& a : enCurso) a->Libera();
    pendientes.clear();
    enCurso.clear();
    contador = 0;
}

Interludio::Interludio(GEDirectorioAnims* directorio) : directorio(directorio) {}

Interludio::~Interludio() { Libera(); }

GEDirectorioAnims* Interludio::Directorio() const
{
    if (directorio) return directorio;
    return g_Mundo ? g_Mundo->Gestores().GetDirectorioAnims().get() : nullptr;
}

int32_t Interludio::Carga(const char* nombre, int32_t x, int32_t y, bool rellena)
{
    Libera();
    ventanaX = x, ventanaY = y;
    rellenaFuera = rellena ? 1 : 0;
    colorRelleno = 0;
    if (nombre == nullptr || g_GestorFicherosDatos == nullptr) return 1;
    if (!IsNombreDatosSeguro(nombre)) return Falla(nombre, "refused: the name leaves the data folders");
    const std::string ruta = std::string(kCarpeta) + nombre;
    if (ruta.size() > MAX_RUTA) return Falla(nombre, "refused: the path is longer than 259 characters");
    FicheroDatos* fichero = g_GestorFicherosDatos->Carga(ruta.c_str(), nullptr);
    if (fichero == nullptr) return Falla(ruta.c_str(), "the file cannot be read");
    const int32_t resultado = CargaRaiz(fichero->GetRaiz(), ruta.c_str(), x, y, rellena);
    g_GestorFicherosDatos->LiberaFichero(fichero);
    return resultado;
}

int32_t Interludio::CargaRaiz(const NodoDatos* raiz, const char* nombre, int32_t x, int32_t y, bool rellena)
{
    Libera();
    ventanaX = x, ventanaY = y;
    rellenaFuera = rellena ? 1 : 0;
    colorRelleno = 0;
    if (Lee(raiz, nombre) != 0) {
        Libera();
        return 1;
    }
    cargado = 1;
    return 0;
}

int32_t Interludio::Lee(const NodoDatos* raiz, const char* nombre)
{
    if (raiz == nullptr) return Falla(nombre, "the file is empty");
    const char* lib = Texto(raiz, "GRL_LIB");
    if (lib == nullptr) return Falla(nombre, "no GRL_LIB");
    if (!IsNombreDatosSeguro(lib)) return Falla(nombre, "GRL_LIB refused: the name leaves the data folders");
    const std::string rutaLib = std::string(kCarpeta) + lib;
    if (rutaLib.size() > MAX_RUTA) return Falla(nombre, "GRL_LIB refused: the path is longer than 259 characters");
    libreria = std::make_unique<GELibreriaGrafica>();
    if (libreria->Carga(rutaLib.c_str()) != 0 || libreria->GetNumImagenes() == 0)
        return Falla(nombre, "the GRL_LIB library does not load or is empty");
    libreria->CalculaPaletas(g_FormatoRGB565);

    const NodoDatos* ventana = raiz->GetHijo("VENTANA");
    if (ventana == nullptr || ventana->GetHijo("ANCHO") == nullptr || ventana->GetHijo("ALTO") == nullptr)
        return Falla(nombre, "VENTANA needs ANCHO and ALTO");
    ancho = ventana->GetInt("ANCHO", 0);
    alto = ventana->GetInt("ALTO", 0);
    if (ancho <= 0 || alto <= 0) return Falla(nombre, "the window's ANCHO and ALTO must be above 0");
    if (const char* elemento = Texto(ventana, "BITMAP_FONDO")) {
        fondo = libreria->BuscaImagen(elemento);
        if (fondo == nullptr) return Falla(nombre, "BITMAP_FONDO is not in the library");
    }

    const NodoDatos* elementos = raiz->GetHijo("ELEMENTOS");
    const NodoDatos* lista = elementos ? elementos->GetHijo("PERSONAJES") : nullptr;
    const int32_t numPersonajes = lista ? lista->GetNumHijos() : 0;
    if (numPersonajes < 1) return Falla(nombre, "ELEMENTOS holds no PERSONAJES");
    for (int32_t i = 0; i < numPersonajes; ++i)
        if (LeePersonaje(lista->GetHijoIndice(i), nombre) != 0) return 1;

    const NodoDatos* script = raiz->GetHijo("SCRIPT");
    if (script == nullptr) return Falla(nombre, "no SCRIPT");
    for (int32_t i = 0; i < script->GetNumHijos(); ++i)
        if (LeeLinea(script->GetHijoIndice(i), nombre) != 0) return 1;
    return 0;
}

int32_t Interludio::LeePersonaje(const NodoDatos* nodo, const char* nombre)
{
    const char* token = Texto(nodo, "TOKEN");
    const char* abi = Texto(nodo, "ABI");
    if (token == nullptr || abi == nullptr) return Falla(nombre, "a character needs TOKEN and ABI");
    auto p = std::make_unique<PersonajeInterludio>();
    p->nombre = Corta(token, PersonajeInterludio::MAX_NOMBRE);
    nodo->GetPunto("POS_BASE", p->posicion, 0.0f, 0.0f);
    if (const NodoDatos* angulo = nodo->GetHijo("ANGULO")) p->angulo = angulo->ComoAngulo();
    // A file that does not load keeps its entry in the directory, with data that say so.
    GEDirectorioAnims* anims = Directorio();
    const GEDatosAnimacion3d* datos = anims ? anims->CargaDatos(abi, false) : nullptr;
    if (datos && datos->IsCargado()) p->animacion.reset(anims->CargaAnimacion(abi));
    if (p->animacion == nullptr || p->animacion->GetModelo().malla == nullptr)
        return Falla(nombre, "a character's ABI animation cannot be had");
    p->modelo = std::make_unique<GEParteMalla>();
    if (p->modelo->Crea() != 0) return Falla(nombre, "a character's model cannot be made");
    p->modelo->modelo = p->animacion->GetModelo();
    personajes.push_back(std::move(p));
    return 0;
}

int32_t Interludio::LeeLinea(const NodoDatos* linea, const char* nombre)
{
    if (linea == nullptr || linea->GetNumHijos() != 3)
        return Falla(nombre, "a script line is not ( tick action parameters )");
    const int32_t tick = linea->GetHijoIndice(0)->ValorInt();
    if (tick < 0) return Falla(nombre, "a script line's tick is below 0");
    const char* accion = linea->GetHijoIndice(1)->ValorTexto();
    if (accion == nullptr || std::strcmp(accion, "LanzaSecuencia") != 0)
        return Falla(nombre, "a script line's action is not LanzaSecuencia");
    auto a = std::make_unique<AccionLanzaSecuencia>();
    a->tick = tick;
    if (a->Configura(*this, linea->GetHijoIndice(2)) != 0)
        return Falla(nombre, "a LanzaSecuencia line names no character of this interlude or no SECUENCIA");
    guion.pendientes.push_back(std::move(a));
    return 0;
}

void Interludio::Libera()
{
    guion.Vacia();
    personajes.clear();
    fondo = nullptr;
    libreria.reset();
    ancho = alto = 0;
    cargado = 0;
}

PersonajeInterludio* Interludio::BuscaPersonaje(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    for (const auto& p : personajes)
        if (p->nombre == nombre) return p.get();
    return nullptr;
}

bool Interludio::Actualiza()
{
    if (!cargado) return true;
    for (const auto& p : personajes) {
        GEAnimacion3d& a = *p->animacion;
        const GECursorAnimacion& cursor = a.GetCursorA();
        const float ultimo = float(cursor.GetNumFrames()) - 1.0f;
        float t = cursor.tiempo + (cursor.IsAdelante() ? 1.0f : -1.0f);
        // A sequence that is not looped stays on its last frame.
        if (t > ultimo) t = ultimo;
        if (t < 0.0f) t = 0.0f;
        if (a.GetModo() & (GEAnimacion3d::kFundido | GEAnimacion3d::kMezcla))
            a.SetTiempoB(a.GetCursorB().tiempo + 1.0f);
        a.Avanza(t);
        if (p->bucle && a.IsEnFinal()) a.Avanza(0.0f);
    }
    return guion.Paso();
}

void Interludio::Pinta(GELienzo& lienzo)
{
    if (!cargado) return;
    const GERect rect = GetVentana();
    if (rellenaFuera) lienzo.RellenaFuera(rect, colorRelleno, kModoSolido);
    GELienzo ventana;
    ventana.SetSubLienzo(lienzo, rect);
    if (fondo)
        ventana.PintaImagen(0, 0, fondo, 0, nullptr, kModoSolido, kOpaco);
    else
        ventana.RellenaRect(GERect{0, 0, ancho, alto}, 0, kModoSolido);

    GETransformacion camara;
    const float origen[3] = {0.0f, 0.0f, 0.0f};
    camara.Inicializa(0, kInclinacionCamara, origen);
    const ContextoVista contexto{0, kInclinacionCamara, &camara};
    const EscalaVista escala{1, 1.0f, 1.0f};
    const int32_t frame = int32_t(TickMision());
    const float enOrigen[3] = {0.0f, 0.0f, 0.0f};
    for (const auto& p : personajes) {
        const OrigenVista puesto{-p->posicion[0], -p->posicion[1], 1.0f};
        p->modelo->CalculaVista(0, contexto, enOrigen, int32_t(p->angulo), escala, frame);
        p->modelo->Prepara(ventana, 0, contexto, puesto, 0, false);
        p->modelo->Pinta(ventana, 0, contexto, puesto, nullptr);
    }
}
