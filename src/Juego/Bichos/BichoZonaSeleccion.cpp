// The bicho's operations on its selection zone.
#include <charconv>
#include <cstdio>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Mapa/Charco.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/FormaLinea.h"
#include "Juego/Mapa/Poly3d.h"
#include "Juego/Mapa/VolumenColision.h"
#include "data/FicheroDatos.h"

namespace {

// Behaviour kinds that place their bicho's zone themselves; the hook only while its rope is at
// least 314 long.
constexpr int32_t COMPOR_ZONA_PROPIA_1 = 104;
constexpr int32_t COMPOR_ZONA_PROPIA_2 = 122;
constexpr float LONGITUD_ZONA_PROPIA = 314.0f;
// The longest text a polygon zone is built from.
constexpr int32_t TAM_TEXTO_POLIGONO = 3000;

}  // namespace

void Bicho::ActualizaZonaSeleccion()
{
    if (zonaSeleccion == nullptr) return;
    bool colocaPropia = tipoCompor == COMPOR_ZONA_PROPIA_1 || tipoCompor == COMPOR_ZONA_PROPIA_2;
    // The hook's length is read from its published record: its first word is an edge's address,
    // which would make the answer change from run to run.
    if (tipoCompor == TIPO_GANCHO && datosTipo != nullptr && tamanoDatosTipo >= sizeof(DatosTramosAcceso) &&
        static_cast<const DatosTramosAcceso*>(datosTipo)->zona.longitud >= LONGITUD_ZONA_PROPIA)
        colocaPropia = true;
    if (!colocaPropia) {
        const float altura = volumenColision != nullptr ? volumenColision->altura : 0.0f;
        zonaSeleccion->SetPosicion(posicion.x, posicion.y, posicion.z, altura);
    }
    zonaSeleccion->SetAngulo(static_cast<int32_t>(angulo));
    zonaSeleccion->escenario = escenario;
}

int32_t Bicho::SetVolSeleccionCilindro(int32_t radio)
{
    if (IsEstado(PALABRA_ZONA, ZONA_FIJA)) return static_cast<int32_t>(GetEstado(PALABRA_ZONA) >> 3);
    if (zonaSeleccion != nullptr && zonaSeleccion->GetTipo() == FORMA_CHARCO) {
        static_cast<Charco*>(zonaSeleccion.get())->radioDisco = radio;
        zonaSeleccion->radio = radio;
        return 0;
    }
    float donde[3] = {0.0f, 0.0f, 0.0f};
    const bool habia = zonaSeleccion != nullptr;
    if (habia) {
        for (int i = 0; i < 3; ++i) donde[i] = zonaSeleccion->posicion[i];
        zonaSeleccion.reset();
    }
    Charco* disco = new (std::nothrow) Charco;
    if (disco == nullptr) return 0;
    disco->Reinicia(radio);
    if (habia) disco->SetPosicion(donde[0], donde[1], donde[2], 0.0f);
    zonaSeleccion.reset(disco);
    return 0;
}

void Bicho::SetVolSeleccionPoligono(float altura, const char* vertices)
{
    if (IsEstado(PALABRA_ZONA, ZONA_FIJA)) return;
    zonaSeleccion.reset();
    // The height is written in the C locale whatever the program's; a text too long for the
    // buffer is refused rather than read cut.
    char numero[64];
    const std::to_chars_result r =
        std::to_chars(numero, numero + sizeof numero - 1, static_cast<double>(altura), std::chars_format::fixed, 6);
    if (r.ec != std::errc()) return;
    *r.ptr = '\0';
    char texto[TAM_TEXTO_POLIGONO + 1];
    const int n = std::snprintf(texto, sizeof(texto), "[ .VERTICES ( %s ) .ALTURA %s ]",
                                vertices != nullptr ? vertices : "", numero);
    if (n < 0 || n >= static_cast<int>(sizeof(texto))) return;
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto, nullptr) != 0 || fichero.GetRaiz() == nullptr) return;
    Poly3d* prisma = new (std::nothrow) Poly3d;
    if (prisma == nullptr) return;
    prisma->Lee(fichero.GetRaiz());
    zonaSeleccion.reset(prisma);
}

void Bicho::SetVolSeleccionRect(float radio, float altura)
{
    if (IsEstado(PALABRA_ZONA, ZONA_FIJA)) return;
    if (zonaSeleccion != nullptr && zonaSeleccion->GetTipo() == FORMA_CILINDRO) {
        FormaCilindro* cilindro = static_cast<FormaCilindro*>(zonaSeleccion.get());
        cilindro->radioCilindro = radio;
        cilindro->SetAltura(altura);  // recomputes the bounding radius
        return;
    }
    FormaCilindro* cilindro = new (std::nothrow) FormaCilindro;
    if (cilindro == nullptr) return;
    cilindro->SetCilindro(radio, altura);
    if (zonaSeleccion != nullptr) {
        cilindro->SetPosicion(zonaSeleccion->posicion[0], zonaSeleccion->posicion[1], zonaSeleccion->posicion[2],
                              zonaSeleccion->alturaDueno);
    }
    zonaSeleccion.reset(cilindro);
}

void Bicho::SetVolSeleccionForma(float x, float y, float z)
{
    if (IsEstado(PALABRA_ZONA, ZONA_FIJA)) return;
    zonaSeleccion.reset();
    FormaLinea* linea = new (std::nothrow) FormaLinea;
    if (linea == nullptr) return;
    linea->SetLinea(this, x, y, z, escenario);
    const float extremo[3] = {x, y, z};
    linea->SetExtremo(extremo);
    zonaSeleccion.reset(linea);
}
