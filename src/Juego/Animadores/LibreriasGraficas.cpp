#include "Juego/Animadores/LibreriasGraficas.h"

#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "Juego/Animadores/LecturaAnimacion.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"

#include <cstring>

ListaLibreriasGraficas::Entrada::~Entrada() = default;

ListaLibreriasGraficas::~ListaLibreriasGraficas() { Vacia(); }

void ListaLibreriasGraficas::Vacia()
{
    entradas.VaciaLiberando();
    sinEnlazar.clear();
}

void ListaLibreriasGraficas::Inicia()
{
    if (activa) Vacia();
    activa = true;
}

void ListaLibreriasGraficas::Libera()
{
    if (activa) Vacia();
    activa = false;
}

void ListaLibreriasGraficas::Enlaza()
{
    while (!sinEnlazar.empty() && entradas.Anade(sinEnlazar.front().get())) {
        sinEnlazar.front().release();
        sinEnlazar.erase(sinEnlazar.begin());
    }
}

ListaLibreriasGraficas::Entrada* ListaLibreriasGraficas::Busca(const char* ruta)
{
    Enlaza();
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
        Entrada* e = CLista<Entrada*>::Valor(n);
        if (e->libreria != nullptr && std::strcmp(e->ruta, ruta) == 0) return e;
    }
    for (const std::unique_ptr<Entrada>& e : sinEnlazar)
        if (e->libreria != nullptr && std::strcmp(e->ruta, ruta) == 0) return e.get();
    return nullptr;
}

namespace {

// Folder plus name into a path buffer; false when the name may not become a path or is too long.
bool RutaLibreria(const char* nombre, char (&ruta)[ListaLibreriasGraficas::kTamRuta])
{
    if (!IsNombreDatosSeguro(nombre)) return false;
    const size_t largo = std::strlen(ListaLibreriasGraficas::kCarpeta) + std::strlen(nombre);
    if (largo >= ListaLibreriasGraficas::kTamRuta) return false;
    std::strcpy(ruta, ListaLibreriasGraficas::kCarpeta);
    std::strcat(ruta, nombre);
    return true;
}

}  // namespace

GELibreriaGrafica* ListaLibreriasGraficas::Get(const char* nombre)
{
    auto e = std::make_unique<Entrada>();
    if (!RutaLibreria(nombre, e->ruta)) return nullptr;
    if (Entrada* existente = Busca(e->ruta)) return existente->libreria.get();
    e->libreria = std::make_unique<GELibreriaGrafica>();
    if (e->libreria->Carga(e->ruta) != 0) return nullptr;
    GELibreriaGrafica* libreria = e->libreria.get();
    if (entradas.Anade(e.get()))
        e.release();
    else
        sinEnlazar.push_back(std::move(e));
    return libreria;
}

GELibreriaGrafica* GetLibreriaGrafica(ListaLibreriasGraficas* cache, const char* nombre)
{
    return cache != nullptr ? cache->Get(nombre) : nullptr;
}

void ListaLibreriasGraficas::LiberaLibreria(const char* nombre)
{
    char ruta[kTamRuta];
    if (!RutaLibreria(nombre, ruta)) return;
    Enlaza();
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza();) {
        NodoAnillo* siguiente = n->siguiente;
        Entrada* e = CLista<Entrada*>::Valor(n);
        if (std::strcmp(e->ruta, ruta) == 0 && entradas.GetIteradores() == 0) {
            entradas.QuitaNodo(n);
            delete e;
        }
        n = siguiente;
    }
    std::erase_if(sinEnlazar, [&](const std::unique_ptr<Entrada>& e) { return std::strcmp(e->ruta, ruta) == 0; });
}

void ListaLibreriasGraficas::Recarga()
{
    Enlaza();
    auto recarga = [](Entrada& e) {
        e.libreria = std::make_unique<GELibreriaGrafica>();
        if (e.libreria->Carga(e.ruta) != 0) e.libreria.reset();
    };
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente)
        recarga(*CLista<Entrada*>::Valor(n));
    for (const std::unique_ptr<Entrada>& e : sinEnlazar) recarga(*e);
}

int32_t ListaLibreriasGraficas::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    Enlaza();
    uint8_t activo = activa ? 1 : 0;
    uint32_t cuenta = static_cast<uint32_t>(GetNumEntradas());
    if (GrabaCargaBytes(flujo, direccion, &activo, 1) != 0 || GrabaCargaBytes(flujo, direccion, &cuenta, 4) != 0)
        return 1;
    if (direccion != 0) {
        auto escribe = [&](Entrada& e) { return GrabaCargaBytes(flujo, 1, e.ruta, kTamRuta) == 0; };
        for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente)
            if (!escribe(*CLista<Entrada*>::Valor(n))) return 1;
        for (const std::unique_ptr<Entrada>& e : sinEnlazar)
            if (!escribe(*e)) return 1;
        return 0;
    }
    activa = activo != 0;
    if (cuenta > flujo->GetRestantes() / kTamRuta) return 1;
    for (uint32_t i = 0; i < cuenta; ++i) {
        auto e = std::make_unique<Entrada>();
        if (GrabaCargaBytes(flujo, 0, e->ruta, kTamRuta) != 0) return 1;
        e->ruta[kTamRuta - 1] = '\0';
        if (std::strncmp(e->ruta, kCarpeta, std::strlen(kCarpeta)) != 0 ||
            !IsNombreDatosSeguro(e->ruta + std::strlen(kCarpeta)))
            continue;  // a path that leaves the folder is not restored
        if (entradas.Anade(e.get()))
            e.release();
        else
            sinEnlazar.push_back(std::move(e));
    }
    Recarga();
    return 0;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The palette of a scenery sprite gets a plain level and a level through the mission's filter,
// when the world shows its scenarios through one.
void PreparaPaleta(GEImagen* imagen)
{
    if (imagen == nullptr || imagen->paleta == nullptr || GetEscenariosMundoEnCurso() == nullptr ||
        !FiltroMision.IsCreado())
        return;
    GEPaleta* p = imagen->paleta;
    if (p->SetNumNiveles(2) != 0) return;
    p->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
    p->CalculaNivelFiltro(g_FormatoRGB565, FiltroMision, 1.0f, 1, 0, -1);
}

}  // namespace

bool Secuencia2d::Lee(const NodoDatos* bloque, GELibreriaGrafica* libreria)
{
    frames.clear();
    valida = false;
    LeeTextoAcotado(bloque, "NOMBRE", nombre, sizeof nombre);
    bucle = bloque->GetBool("LOOP", true);
    const NodoDatos* lista = bloque->GetHijo("FRAMES");
    if (lista == nullptr || libreria == nullptr) return false;
    const int32_t n = lista->GetNumHijos();
    frames.resize(static_cast<size_t>(n));
    for (int32_t f = 0; f < n; ++f) {
        const NodoDatos* frame = lista->GetHijoIndice(f);
        const int32_t m = frame != nullptr ? frame->GetNumHijos() : 0;
        if (frames[size_t(f)].Crea(static_cast<uint32_t>(m)) != 0) {
            frames.clear();
            return false;
        }
        for (int32_t i = 0; i < m; ++i) {
            char imagen[64];
            GEImagen* encontrada = nullptr;
            if (ValorTextoAcotado(frame->GetHijoIndice(i), imagen, sizeof imagen) == TextoLeido::BIEN)
                encontrada = libreria->BuscaImagen(imagen);
            if (encontrada == nullptr) {
                frames.clear();
                return false;
            }
            PreparaPaleta(encontrada);
            frames[size_t(f)].Set(static_cast<uint32_t>(i), encontrada);
        }
    }
    valida = true;
    return true;
}

GEListaImagenes* Secuencia2d::GetFrame(int32_t i)
{
    return i >= 0 && static_cast<size_t>(i) < frames.size() ? &frames[size_t(i)] : nullptr;
}

void Secuencia2d::OlvidaImagenes()
{
    for (GEListaImagenes& f : frames) f.Vacia();
}

int32_t LibreriaSecuencias::Carga(const char* fichero, ListaLibreriasGraficas* cache)
{
    cargada = false;
    secuencias.clear();
    if (!IsNombreDatosSeguro(fichero) || g_GestorFicherosDatos == nullptr) return 1;
    const std::string ruta = std::string("DATA\\ANIMS\\") + fichero;
    FicheroDatos* datos = g_GestorFicherosDatos->Carga(ruta.c_str(), nullptr);
    if (datos == nullptr) return 1;
    const NodoDatos* raiz = datos->GetRaiz();
    char texto[ListaLibreriasGraficas::kTamRuta];
    int32_t r = 1;
    if (raiz != nullptr && LeeTextoAcotado(raiz, "LIBRERIA", texto, sizeof texto) == TextoLeido::BIEN &&
        (libreria = GetLibreriaGrafica(cache, texto)) != nullptr) {
        const NodoDatos* lista = raiz->GetHijo("SECUENCIAS");
        const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
        secuencias.resize(static_cast<size_t>(n));
        r = n > 0 ? 0 : 1;
        for (int32_t i = 0; i < n && r == 0; ++i) {
            const NodoDatos* s = lista->GetHijoIndice(i);
            if (s == nullptr || !secuencias[size_t(i)].Lee(s, libreria)) r = 1;
        }
    }
    if (r == 0) {
        cargada = true;
        velocidadAvance = raiz->GetFloat("VELAVANCE", 1.0f);
        sigueCurvaAmbiente = !raiz->GetBool("NO_SOPORTA_CURVA_AMBIENTE", false);
        alturaPegotes = raiz->GetFloat("ALTURA_PEGOTES", 0.0f);
        modoPintado = MODO_SOLIDO;
        if (raiz->GetBool("BLEND50", false)) modoPintado = MODO_MEDIO;
        if (raiz->GetBool("ADITIVO", false)) modoPintado = MODO_ADITIVO;
        if (raiz->GetBool("SUSTRACTIVO", false)) modoPintado = MODO_SUSTRACTIVO;
        if (raiz->GetBool("BITMAPS_FONDO", false)) modoPintado |= BITMAPS_FONDO;
        nombre = fichero;
        nombreLibreria = texto;
    } else {
        secuencias.clear();
        libreria = nullptr;
    }
    g_GestorFicherosDatos->LiberaFichero(datos);
    return r;
}

Secuencia2d* LibreriaSecuencias::GetSecuencia(int32_t i)
{
    return i >= 0 && static_cast<size_t>(i) < secuencias.size() ? &secuencias[size_t(i)] : nullptr;
}

ConjuntoLibreriasSecuencias::~ConjuntoLibreriasSecuencias() { Vacia(); }

void ConjuntoLibreriasSecuencias::Vacia()
{
    librerias.VaciaLiberando();
    sinEnlazar.clear();
}

void ConjuntoLibreriasSecuencias::Inicia()
{
    if (activo) Vacia();
    activo = true;
}

void ConjuntoLibreriasSecuencias::Libera()
{
    if (activo) Vacia();
    activo = false;
}

void ConjuntoLibreriasSecuencias::Enlaza()
{
    while (!sinEnlazar.empty() && librerias.Anade(sinEnlazar.front().get())) {
        sinEnlazar.front().release();
        sinEnlazar.erase(sinEnlazar.begin());
    }
}

LibreriaSecuencias* ConjuntoLibreriasSecuencias::GetLibreria(const char* nombre)
{
    Enlaza();
    for (NodoAnillo* n = librerias.GetPrimero(); n != librerias.GetCabeza(); n = n->siguiente) {
        LibreriaSecuencias* l = CLista<LibreriaSecuencias*>::Valor(n);
        if (l->cargada && IgualesSinCaso(l->nombre.c_str(), nombre)) return l;
    }
    for (const std::unique_ptr<LibreriaSecuencias>& l : sinEnlazar)
        if (l->cargada && IgualesSinCaso(l->nombre.c_str(), nombre)) return l.get();
    auto nueva = std::make_unique<LibreriaSecuencias>();
    if (nueva->Carga(nombre, cache) != 0) return nullptr;
    LibreriaSecuencias* l = nueva.get();
    if (librerias.Anade(l))
        nueva.release();
    else
        sinEnlazar.push_back(std::move(nueva));
    return l;
}
