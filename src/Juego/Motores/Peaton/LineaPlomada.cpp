#include "Juego/Motores/Peaton/LineaPlomada.h"

#include <cmath>
#include <cstring>
#include <new>

#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Escenarios/VistaEscenario.h"

namespace {

constexpr char GRAFICO_MARCA[] = "LPBASE.AN2";
constexpr float ORDEN_MARCA = 20.0f;
constexpr float RADIO_ORDEN_LINEA = 5.0f;
constexpr int32_t CAPA_MARCA = 1;
constexpr uint32_t MODO_SOLIDO = 1;
constexpr int32_t PERIODO_TRAZOS = 8;
constexpr int32_t AVANCE_TRAZOS = 2;
// cos(40 degrees): the view's projection of a vertical length.
constexpr float COSENO_VISTA = 0.76604444f;
// The three greens of the line.
constexpr uint16_t VERDE_A = 0x0460;
constexpr uint16_t VERDE_B = 0x0600;
constexpr uint16_t VERDE_C = 0x0200;

CapasVista* CapasDe(int32_t escenario) { return GetServiciosAnimador().GetCapas(escenario); }

// The four row patterns: runs that cycle transparent, then three kinds of RGB565 pixels (low byte
// first).
void EscribePatrones(uint8_t* datos)
{
    auto pixel = [](uint8_t*& p, uint16_t color) {
        *p++ = static_cast<uint8_t>(color & 0xFF);
        *p++ = static_cast<uint8_t>(color >> 8);
    };
    uint8_t* p = datos + FILA_PLOMADA_HUECO;
    *p++ = 4;
    p = datos + FILA_PLOMADA_EXTREMO;
    *p++ = 1;
    *p++ = 2;
    pixel(p, VERDE_A);
    pixel(p, VERDE_A);
    *p++ = 0;
    *p++ = 0;
    *p++ = 1;
    p = datos + FILA_PLOMADA_CENTRO;
    *p++ = 1;
    *p++ = 3;
    pixel(p, VERDE_A);
    pixel(p, VERDE_B);
    pixel(p, VERDE_C);
    p = datos + FILA_PLOMADA_COLA;
    *p++ = 2;
    *p++ = 2;
    pixel(p, VERDE_C);
    pixel(p, VERDE_C);
}

}  // namespace

LineaPlomada::LineaPlomada() = default;

LineaPlomada::~LineaPlomada() { Libera(); }

int32_t LineaPlomada::Configura(const Vector3D& punto, int32_t nuevoEscenario, float nuevaAltura)
{
    Libera();
    posicion = punto;
    escenario = nuevoEscenario;
    altura = nuevaAltura;
    configurada = 1;
    Crea();
    DibujaTrazos();
    return 0;
}

void LineaPlomada::Crea()
{
    if (imagen == nullptr) imagen = CreaImagen();
    if (imagen != nullptr && objeto == nullptr) {
        if (CapasVista* capas = CapasDe(escenario)) {
            GEObjetoGrafico* nuevo = capas->CreaObjetoEnCapa(0);
            auto* sprite = nuevo != nullptr ? new (std::nothrow) GEParteSprite : nullptr;
            if (sprite != nullptr && sprite->Crea() == 0 && nuevo->SetNumPartes(1) == 0 &&
                nuevo->SetParte(sprite, 0) == 0) {
                sprite->modo = MODO_SOLIDO;
                sprite->imagen = imagen.get();
                const float p[3] = {posicion.x, posicion.y, posicion.z};
                for (int32_t k = 0; k < 3; ++k) nuevo->posicionReferencia[k] = nuevo->posicionDibujo[k] = p[k];
                nuevo->GetReferencia().SetPunto(RADIO_ORDEN_LINEA, altura);
                objeto = nuevo;
            } else {
                delete sprite;
                if (nuevo != nullptr) capas->BorraObjeto(nuevo);
            }
        }
    }
    // The marker: the animated graphic on the floor point.
    auto nuevaMarca = std::unique_ptr<ObjetoMundo>(new (std::nothrow) ObjetoMundo);
    if (nuevaMarca != nullptr && nuevaMarca->Crea(escenario, ORDEN_MARCA, 0.0f, GRAFICO_MARCA, 1) == 0) {
        nuevaMarca->SetPosicion(posicion, escenario);
        nuevaMarca->SetCapa(CAPA_MARCA);
        marca = std::move(nuevaMarca);
    }
}

int32_t LineaPlomada::FilasVisibles(float altura) { return static_cast<int32_t>(std::trunc(COSENO_VISTA * altura)); }

uint32_t LineaPlomada::PatronFila(int32_t fila, int32_t visibles, int32_t fase)
{
    if (fila >= visibles) return FILA_PLOMADA_HUECO;
    if (fila == 0 || fila == visibles - 1) return FILA_PLOMADA_EXTREMO;
    // A dash of four rows (head, two middle rows, tail), then a gap of four.
    switch (((fase + fila) % PERIODO_TRAZOS + PERIODO_TRAZOS) % PERIODO_TRAZOS) {
    case 0: return FILA_PLOMADA_EXTREMO;
    case 1:
    case 2: return FILA_PLOMADA_CENTRO;
    case 3: return FILA_PLOMADA_COLA;
    default: return FILA_PLOMADA_HUECO;
    }
}

std::unique_ptr<GEImagenRLE16> LineaPlomada::CreaImagen()
{
    auto nueva = std::unique_ptr<GEImagenRLE16>(new (std::nothrow) GEImagenRLE16);
    if (nueva == nullptr || nueva->CreaRLE(ANCHO_LINEA_PLOMADA, FILAS_LINEA_PLOMADA, DATOS_LINEA_PLOMADA) != 0)
        return nullptr;
    // Every row starts on the transparent pattern; the drawing only picks other patterns.
    std::memset(nueva->GetDatos(), 0, DATOS_LINEA_PLOMADA);
    EscribePatrones(nueva->GetDatos());
    uint32_t* filas = nueva->GetTablaFilas();
    for (int32_t u = 0; u < FILAS_LINEA_PLOMADA; ++u) filas[u] = FILA_PLOMADA_HUECO;
    if (nueva->ValidaRLE() != 0) return nullptr;
    return nueva;
}

void LineaPlomada::DibujaFilas(GEImagenRLE16& destino, float altura, int32_t fase)
{
    const int32_t visibles = FilasVisibles(altura);
    // The last visible row stands on the floor point.
    destino.hotX = ANCHO_LINEA_PLOMADA / 2;
    destino.hotY = visibles - 1;
    uint32_t* filas = destino.GetTablaFilas();
    for (int32_t u = 0; u < FILAS_LINEA_PLOMADA; ++u) filas[u] = PatronFila(u, visibles, fase);
}

void LineaPlomada::DibujaTrazos()
{
    if (objeto == nullptr || imagen == nullptr) return;
    DibujaFilas(*imagen, altura, fase);
}

void LineaPlomada::SetPosicion(const Vector3D& punto)
{
    if (objeto == nullptr || imagen == nullptr) return;
    posicion = punto;
    const float p[3] = {punto.x, punto.y, punto.z};
    for (int32_t k = 0; k < 3; ++k) objeto->posicionReferencia[k] = objeto->posicionDibujo[k] = p[k];
    if (marca != nullptr) marca->SetPosicion(punto, escenario);
}

void LineaPlomada::SetAltura(float nuevaAltura)
{
    if (objeto == nullptr || imagen == nullptr) return;
    altura = nuevaAltura;
    objeto->GetReferencia().SetPunto(RADIO_ORDEN_LINEA, altura);
}

void LineaPlomada::Avanza()
{
    // Row u now shows what row u - 2 showed: the dashes move down toward the marker.
    fase = ((fase - AVANCE_TRAZOS) % PERIODO_TRAZOS + PERIODO_TRAZOS) % PERIODO_TRAZOS;
    DibujaTrazos();
    if (marca != nullptr) marca->Actualiza(0.0f);
}

void LineaPlomada::Libera()
{
    if (!configurada) return;
    if (objeto != nullptr) {
        if (CapasVista* capas = CapasDe(escenario)) capas->BorraObjeto(objeto);
    }
    objeto = nullptr;
    imagen.reset();
    if (marca != nullptr) marca->Destruye();
    marca.reset();
    configurada = 0;
}
