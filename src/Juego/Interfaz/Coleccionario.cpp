#include "Juego/Interfaz/Coleccionario.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "Juego/Intendencia/EventosMision.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/Mundo.h"
#include "data/Configuracion.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Boton.h"
#include "utils/V_Ventana.h"

namespace {

constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpacidadPlena = 32;

// The book's root window: its buttons' reports go to the book.
class V_RaizColeccionario : public V_Ventana {
public:
    explicit V_RaizColeccionario(Coleccionario& libro) : libro(libro) {}
    void Comando(V_Ventana* emisor, int32_t codigo, int32_t) override { libro.PulsaBoton(emisor, codigo); }

private:
    Coleccionario& libro;
};

GERect RectPantalla()
{
    const int32_t ancho = g_Configuracion ? g_Configuracion->GetAnchoPantalla() : 640;
    const int32_t alto = g_Configuracion ? g_Configuracion->GetAltoPantalla() : 480;
    return GERect{0, 0, ancho, alto};
}

// Whether the mission logic records the piece as collected.
bool IsRecogida(int32_t id)
{
    Intendencia* intendencia = g_Mundo ? g_Mundo->Gestores().GetIntendencia().get() : nullptr;
    GestorChichinabos* piezas = intendencia ? intendencia->GetPiezas() : nullptr;
    return piezas != nullptr && piezas->IsRecogida(id) != 0;
}

std::unique_ptr<GELibreriaGrafica> CargaLibreria(const char* ruta)
{
    std::unique_ptr<GELibreriaGrafica> libreria(new (std::nothrow) GELibreriaGrafica);
    if (libreria && libreria->Carga(ruta) == 0) libreria->CalculaPaletas(g_FormatoRGB565);
    return libreria;
}

// A button takes its picture (and makes the two shades it draws with).
void PonImagenBoton(V_Boton* boton, GEImagen* imagen)
{
    if (boton != nullptr) boton->SetImagen(imagen);
}

}  // namespace

Coleccionario::Coleccionario() = default;

Coleccionario::~Coleccionario() { Libera(); }

void Coleccionario::Libera()
{
    LiberaGraficos();
    anterior = siguiente = nullptr;
    gestor.reset();  // deletes the root and its buttons
    paginas.clear();
    numPaginas = -1;
    pagina = -1;
    ficheroPiezas[0] = '\0';
    fondoX = fondoY = 0;
    inicializado = false;
}

int32_t Coleccionario::Inicializa()
{
    Libera();
    gestor.reset(new (std::nothrow) GestorVentanas);
    auto* raiz = new (std::nothrow) V_RaizColeccionario(*this);
    anterior = new (std::nothrow) V_Boton;
    siguiente = new (std::nothrow) V_Boton;
    const GERect rect = RectPantalla();
    if (!gestor || !raiz || !anterior || !siguiente || gestor->Crea() != 0 ||
        raiz->Crea(0, "COLECCIONARIO", &rect) != 0 || anterior->Crea(false, false) != 0 ||
        siguiente->Crea(false, false) != 0) {
        delete raiz;
        delete anterior;
        delete siguiente;
        anterior = siguiente = nullptr;
        gestor.reset();
        return 1;
    }
    raiz->AnadeHijo(anterior);
    raiz->AnadeHijo(siguiente);
    gestor->SetVentanaRaiz(raiz);
    inicializado = true;
    return 0;
}

void Coleccionario::Lee(const NodoDatos* nodo)
{
    paginas.clear();
    numPaginas = -1;
    if (nodo == nullptr) return;
    nodo->GetCadena("FICHERO_GRAFICOS", ficheroPiezas, MAX_FICHERO, "");
    const NodoDatos* lista = nodo->GetHijo("PAGINAS");
    if (lista == nullptr) return;
    numPaginas = lista->GetNumHijos();
    paginas.resize(size_t(numPaginas));
    for (int32_t p = 0; p < numPaginas; ++p) {
        const NodoDatos* hoja = lista->GetHijoIndice(p);
        const NodoDatos* trozos = hoja ? hoja->GetHijo("TROZOS") : nullptr;
        const int32_t n = trozos ? trozos->GetNumHijos() : 0;
        std::vector<Pieza>& piezas = paginas[size_t(p)].piezas;
        piezas.resize(size_t(n));
        for (int32_t k = 0; k < n; ++k) {
            const NodoDatos* trozo = trozos->GetHijoIndice(k);
            if (trozo == nullptr) continue;
            Pieza& pieza = piezas[size_t(k)];
            // A piece without its number or its picture keeps the defaults and is never shown.
            int32_t sinId = 0;
            pieza.id = trozo->GetEntero("ID", &sinId, -1);
            if (sinId || trozo->GetHijo("BITMAP") == nullptr) continue;
            trozo->GetCadena("BITMAP", pieza.bitmap, MAX_BITMAP, "");
            float punto[2] = {0.0f, 0.0f};
            trozo->GetPunto("COORDENADAS_PANTALLA", punto, 0.0f, 0.0f);
            pieza.x = punto[0];
            pieza.y = punto[1];
        }
    }
    if (numPaginas > 0) pagina = 1;
}

int32_t Coleccionario::GetNumPiezas() const
{
    int32_t total = 0;
    for (const Pagina& p : paginas) total += int32_t(p.piezas.size());
    return total;
}

int32_t Coleccionario::CargaGraficos()
{
    if (!inicializado) return 0;
    LiberaGraficos();
    libreria = CargaLibreria(LIBRERIA);
    if (!libreria) return 1;
    fondo = libreria->BuscaImagen("COLECCIONARIO");
    imagenAnterior = libreria->BuscaImagen("Boton_Anterior");
    imagenSiguiente = libreria->BuscaImagen("Boton_Siguiente");
    anteriorIluminado = libreria->BuscaImagen("Boton_Anterior_Iluminado");
    siguienteIluminado = libreria->BuscaImagen("Boton_Siguiente_Iluminado");
    anterior->SetImagen(anteriorIluminado);
    siguiente->SetImagen(siguienteIluminado);
    fuente = GEFuente::Crea(FUENTE);
    Coloca();
    // The pieces' library is read from the interface folder only.
    if (!IsNombreDatosSeguro(ficheroPiezas)) {
        std::fprintf(stderr, "Collection book: the pieces' library \"%s\" is refused\n", ficheroPiezas);
        libreriaPiezas.reset(new (std::nothrow) GELibreriaGrafica);
        return libreriaPiezas ? 0 : 1;
    }
    char ruta[sizeof "DATA\\INTERFAZ\\" + MAX_FICHERO];
    std::snprintf(ruta, sizeof ruta, "%s%s", CARPETA, ficheroPiezas);
    libreriaPiezas = CargaLibreria(ruta);
    if (!libreriaPiezas) return 1;
    for (Pagina& p : paginas)
        for (Pieza& pieza : p.piezas)
            pieza.imagen = pieza.bitmap[0] ? libreriaPiezas->BuscaImagen(pieza.bitmap) : nullptr;
    return 0;
}

void Coleccionario::LiberaGraficos()
{
    fondo = imagenAnterior = imagenSiguiente = anteriorIluminado = siguienteIluminado = nullptr;
    if (anterior) anterior->SetImagen(nullptr);
    if (siguiente) siguiente->SetImagen(nullptr);
    for (Pagina& p : paginas)
        for (Pieza& pieza : p.piezas) pieza.imagen = nullptr;
    libreria.reset();
    libreriaPiezas.reset();
    fuente.reset();
}

void Coleccionario::Coloca()
{
    const GERect pantalla = RectPantalla();
    ColocaEn(pantalla.ancho, pantalla.alto);
}

void Coleccionario::ColocaEn(int32_t anchoPantalla, int32_t altoPantalla)
{
    if (!gestor || !gestor->GetRaiz()) return;
    gestor->GetRaiz()->SetRect(GERect{0, 0, anchoPantalla, altoPantalla});
    const int32_t ancho = fondo ? fondo->GetAncho() : 0, alto = fondo ? fondo->GetAlto() : 0;
    fondoX = (anchoPantalla - ancho) / 2;
    fondoY = (altoPantalla - alto) / 2;
    if (fondoX < 0) fondoX = 0;
    if (fondoY < 0) fondoY = 0;
    anterior->SetPosicion(fondoX + BOTON_ANTERIOR_X, fondoY + BOTONES_Y);
    siguiente->SetPosicion(fondoX + BOTON_SIGUIENTE_X, fondoY + BOTONES_Y);
}

void Coleccionario::Pinta(GELienzo& lienzo)
{
    if (!inicializado) return;
    Coloca();
    if (pagina > 0) {
        if (fondo) lienzo.PintaImagen(fondoX, fondoY, fondo, 0, nullptr, kModoSolido, kOpacidadPlena);
        if (pagina > 1) {
            PonImagenBoton(anterior, anteriorIluminado);
            if (imagenAnterior)
                lienzo.PintaImagen(fondoX + BOTON_ANTERIOR_X, fondoY + BOTONES_Y, imagenAnterior, 0, nullptr,
                                   kModoSolido, kOpacidadPlena);
        } else {
            PonImagenBoton(anterior, nullptr);
        }
        if (pagina == numPaginas) {
            PonImagenBoton(siguiente, nullptr);
        } else {
            PonImagenBoton(siguiente, siguienteIluminado);
            if (imagenSiguiente)
                lienzo.PintaImagen(fondoX + BOTON_SIGUIENTE_X, fondoY + BOTONES_Y, imagenSiguiente, 0, nullptr,
                                   kModoSolido, kOpacidadPlena);
        }
        if (fuente && fuente->IsCargada()) {
            char contador[32];
            std::snprintf(contador, sizeof contador, "%d/%d", pagina, numPaginas);
            const int32_t ancho = fondo ? fondo->GetAncho() : 0;
            const int32_t texto = fuente->GetAnchoTexto(contador);
            const int32_t x = texto > ancho ? fondoX : fondoX + (ancho - texto) / 2;
            lienzo.PintaTexto(fuente.get(), x, fondoY + CONTADOR_Y, lienzo.GetColor(0, 0, 0), contador, kModoSolido);
        }
        if (pagina <= numPaginas)
            for (const Pieza& pieza : paginas[size_t(pagina - 1)].piezas)
                if (pieza.imagen && IsRecogida(pieza.id))
                    lienzo.PintaImagen(fondoX + int32_t(pieza.x), fondoY + int32_t(pieza.y), pieza.imagen, 0, nullptr,
                                       kModoSolido, kOpacidadPlena);
    }
    if (gestor) gestor->Pinta(lienzo);
}

void Coleccionario::PulsaBoton(V_Ventana* boton, int32_t tipo)
{
    if (tipo != V_Boton::COMANDO_IZQUIERDO) return;
    if (boton == anterior && pagina > 1) --pagina;
    if (boton == siguiente && pagina < numPaginas) ++pagina;
}
