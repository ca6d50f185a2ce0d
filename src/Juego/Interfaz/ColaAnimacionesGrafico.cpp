#include "Juego/Interfaz/ColaAnimacionesGrafico.h"

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"

namespace {

constexpr uint32_t MODO_SOLIDO = 1;
constexpr int32_t OPACIDAD_TOTAL = 32;

}  // namespace

int32_t ColaAnimacionesGrafico::Inicializa(int32_t x, int32_t y)
{
    Libera();
    escala = 1.0f;
    anterior = OrigenMezclaCara{-1, 0, 0};
    posicion[0] = origen[0] = x;
    posicion[1] = origen[1] = y;
    fotograma = ultimoFotograma = nullptr;
    inicializada = 1;
    return 0;
}

void ColaAnimacionesGrafico::Libera()
{
    actual.reset();
    cola.clear();
    fotograma = ultimoFotograma = nullptr;
    inicializada = 0;
}

bool ColaAnimacionesGrafico::EncolaItem(int32_t cara, int32_t secuencia, bool interrumpe, bool vaciar)
{
    if (!inicializada) return false;
    const bool yaMismo = interrumpe || !actual;
    if (yaMismo || vaciar) cola.clear();
    cola.push_back(EstadoCara{cara, secuencia, 0, 0});
    if (yaMismo) Siguiente();
    return true;
}

bool ColaAnimacionesGrafico::EncolaDosItems(int32_t cara, int32_t secuencia, bool interrumpe, int32_t segunda)
{
    if (!EncolaItem(cara, secuencia, interrumpe, true)) return false;
    if (segunda != -1) EncolaItem(cara, segunda, false, false);
    return true;
}

void ColaAnimacionesGrafico::Siguiente()
{
    if (!inicializada) return;
    if (cola.empty()) {
        if (actual) actual->contador = 0;
        return;
    }
    if (actual) anterior = OrigenMezclaCara{actual->idCara, actual->animacion, actual->contador};
    actual = std::make_unique<EstadoCara>(cola.front());
    cola.pop_front();
    if (actual->idCara != anterior.idCara) {
        anterior.idCara = -1;
        actual->mezcla = 0;
    } else {
        actual->mezcla = actual->animacion != anterior.animacion ? FRAMES_MEZCLA : 0;
    }
    actual->contador = 0;
}

void ColaAnimacionesGrafico::Actualiza(GELienzo* lienzo)
{
    if (!inicializada) return;
    fotograma = nullptr;
    Secuencias3d* secuencias = Tabla();
    int32_t jugados = 0;
    bool crece = false;
    if (actual && secuencias != nullptr) {
        jugados = actual->contador;
        GEImagen* imagen = secuencias->GetImagen(*actual, &anterior, escala);
        if (imagen != nullptr) ultimoFotograma = imagen;
        fotograma = imagen != nullptr ? imagen : ultimoFotograma;
        crece = actual->contador > jugados;
    }
    if (!crece || actual->contador == 0) {
        Siguiente();
    } else if (!cola.empty() && secuencias != nullptr &&
               jugados + FRAMES_MEZCLA >= secuencias->GetNumFrames(actual->idCara, actual->animacion)) {
        Siguiente();
    }
    if (fotograma != nullptr && lienzo != nullptr && actual) {
        const int32_t x = posicion[0] + (secuencias != nullptr ? secuencias->GetDesplazamientoX(actual->idCara) : 0);
        const int32_t y = posicion[1] + (secuencias != nullptr ? secuencias->GetDesplazamientoY(actual->idCara) : 0);
        lienzo->PintaImagen(x, y, fotograma, 0, fotograma->paleta, MODO_SOLIDO, OPACIDAD_TOTAL);
    }
}

void ColaAnimacionesGrafico::SetEscala(float valor)
{
    if (inicializada && escala > 0.0f) escala = valor;
}

void ColaAnimacionesGrafico::Encola(int32_t cara, int32_t secuencia, int32_t, int32_t, bool interrumpe, bool vaciar)
{
    EncolaItem(cara, secuencia, interrumpe, vaciar);
}

void ColaAnimacionesGrafico::EncolaDos(int32_t cara, int32_t secuencia, int32_t, int32_t, bool interrumpe,
                                       int32_t segunda, int32_t, int32_t)
{
    EncolaDosItems(cara, secuencia, interrumpe, segunda);
}

bool ColaAnimacionesGrafico::Pinta(GELienzo& lienzo, int32_t x, int32_t y)
{
    if (!inicializada) Inicializa(x, y);
    SetPosicion(x, y);
    Actualiza(&lienzo);
    return fotograma != nullptr;
}
