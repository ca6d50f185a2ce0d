#include "EngineGrafico/Escena/GERender3D.h"

#include <cmath>

#include "EngineGrafico/Clima/GENieve.h"
#include "EngineGrafico/Escena/GEGestorCargaBase.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"

namespace {

constexpr int32_t kGotasLluvia = 256;
constexpr int32_t kCoposNieve = 192;

int32_t Redondea(float v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

GERender3D::GERender3D() = default;

GERender3D::~GERender3D() { Libera(); }

int32_t GERender3D::Inicializa(EscenarioRender* e)
{
    Libera();
    escenario = e;
    rotacion = 0;
    inclinacion = 0x40000000;
    origen[0] = origen[1] = 0.0f;
    desplazamiento[0] = desplazamiento[1] = 0.0f;
    zoom = zoomInverso = escalaModelo = escalaModeloInversa = 1.0f;
    ancho = alto = 0;
    tamanoVisible[0] = tamanoVisible[1] = 0.0f;
    flags = 0x108;
    fondoSucio = 1;
    vistaCamara = nullptr;
    vistaModo2 = kSinVista;
    capaPropia = nullptr;
    RehaceTransformacion();
    coleccion.Libera();
    coleccion.Crea(20, false);
    ocluidores.clear();
    cargador = escenario ? escenario->GetCargador() : nullptr;
    perspectiva = cargador && cargador->IsIniciado() ? 1 : 0;
    if (escenario) {
        if (const GEDatosClima* clima = escenario->GetLluvia()) {
            lluvia = std::make_unique<GELluvia>();
            lluvia->Crea(clima, this, escenario->GetNumero(), kGotasLluvia, ancho, alto);
        }
        if (const GEDatosClima* clima = escenario->GetNieve()) {
            nieve = std::make_unique<GENieve>();
            nieve->Crea(clima, kCoposNieve, ancho, alto);
        }
    }
    return 0;
}

void GERender3D::Libera()
{
    if (!escenario) return;
    DestruyeEscaner();
    perspectiva = 0;
    cargador = nullptr;
    capaPropia = nullptr;
    lluvia.reset();
    nieve.reset();
    vistaCamara = nullptr;
    vistaModo2 = kSinVista;
    ocluidores.clear();
    escenario = nullptr;
}

void GERender3D::DestruyeEscaner()
{
    if (!escaner) return;
    // The loader drops its reads into the cache's slots and its registration before it goes.
    if (cargador) {
        cargador->CancelaConsumidor(escaner.get());
        cargador->OlvidaConsumidor(escaner.get());
    }
    escaner.reset();
}

void GERender3D::SetTamano(int32_t nuevoAncho, int32_t nuevoAlto)
{
    ancho = nuevoAncho;
    alto = nuevoAlto;
    tamanoVisible[0] = static_cast<float>(ancho) * zoomInverso;
    tamanoVisible[1] = static_cast<float>(alto) * zoomInverso;
}

void GERender3D::RehaceTransformacion() { transformacion.InicializaPunto(rotacion, inclinacion, origen); }

void GERender3D::SetVista(int32_t nuevaRotacion, int32_t nuevaInclinacion, const float nuevoOrigen[2])
{
    rotacion = nuevaRotacion;
    inclinacion = nuevaInclinacion;
    origen[0] = nuevoOrigen[0];
    origen[1] = nuevoOrigen[1];
    RehaceTransformacion();
    vistaCamara = nullptr;
    vistaModo2 = kSinVista;
}

void GERender3D::SetVistaCamara(GEVistaFondo* vista)
{
    vistaModo2 = kSinVista;
    if (!vista) {
        const float cero[2] = {0.0f, 0.0f};
        SetVista(0, 0x40000000, cero);
    } else {
        if (escenario) escenario->PreparaVista(vista->indice);
        rotacion = vista->rotacion;
        inclinacion = vista->inclinacion;
        origen[0] = vista->origen[0];
        origen[1] = vista->origen[1];
        RehaceTransformacion();
        vistaCamara = vista;
    }
    if (perspectiva && !escaner) {
        escaner = std::make_unique<GERenderPerspectiva>();
        // Made at the smallest size: each frame resizes it to the canvas.
        if (!escaner->Crea(cargador, 1, 1, 1)) {
            escaner.reset();
            perspectiva = 0;
        }
    }
}

void GERender3D::SetVistaModo2(int32_t vista, int32_t nuevaRotacion, int32_t nuevaInclinacion,
                               const float nuevoOrigen[2])
{
    SetVista(nuevaRotacion, nuevaInclinacion, nuevoOrigen);
    vistaModo2 = vista;
    // A generated view has no streamed background: until bound again, this renderer draws none.
    DestruyeEscaner();
    perspectiva = 0;
}

void GERender3D::SetEscala(float escala)
{
    escalaModelo = escala;
    escalaModeloInversa = 1.0f / escala;
}

void GERender3D::PreparaFrame(int32_t nuevaRanura)
{
    ranura = nuevaRanura;
    noche = escenario && escenario->IsNoche() ? 1 : 0;
    if (!perspectiva || !escaner || !escaner->IsCreada() || ancho <= 0 || alto <= 0) return;
    escaner->Ajusta(static_cast<uint32_t>(ancho), static_cast<uint32_t>(alto), 0);
    if (!vistaCamara) return;
    cargador->RegistraConsumidor(escaner.get());
    escaner->SetVista(escenario->GetNumero(), vistaCamara->indice, zoom, false);
    escaner->Actualiza(desplazamiento[0], desplazamiento[1], true);
}

void GERender3D::SetEncuadre(float x, float y, float nuevoZoom, float inverso, float anchoVisible, float altoVisible)
{
    desplazamiento[0] = x;
    desplazamiento[1] = y;
    zoom = nuevoZoom;
    zoomInverso = inverso;
    tamanoVisible[0] = anchoVisible;
    tamanoVisible[1] = altoVisible;
}

void GERender3D::MundoAPantalla(const float mundo[3], float pantalla[2]) const
{
    float p[2];
    transformacion.Proyecta(p, mundo);
    pantalla[0] = (p[0] - desplazamiento[0]) * zoom;
    pantalla[1] = (p[1] - desplazamiento[1]) * zoom;
}

void GERender3D::MundoAPantalla(const float mundo[3], int32_t pantalla[2]) const
{
    float p[2];
    MundoAPantalla(mundo, p);
    pantalla[0] = Redondea(p[0]);
    pantalla[1] = Redondea(p[1]);
}

void GERender3D::PantallaAMundo(const float pantalla[2], float altura, float mundo[3]) const
{
    const float p[2] = {pantalla[0] * zoomInverso + desplazamiento[0], pantalla[1] * zoomInverso + desplazamiento[1]};
    transformacion.Desproyecta(mundo, p, altura);
}

void GERender3D::GetCentroVista(float mundo[3]) const
{
    const float p[2] = {static_cast<float>(ancho) * 0.5f * zoomInverso + desplazamiento[0],
                        static_cast<float>(alto) * 0.5f * zoomInverso + desplazamiento[1]};
    transformacion.Desproyecta(mundo, p, 0.0f);
}

void GERender3D::CentraEnPunto(const float mundo[3])
{
    float p[2];
    transformacion.Proyecta(p, mundo);
    desplazamiento[0] = p[0] - tamanoVisible[0] * 0.5f;
    desplazamiento[1] = p[1] - tamanoVisible[1] * 0.5f;
}

GERect GERender3D::GetRectPantalla() const
{
    GERect r;
    r.x = SueloPantalla(desplazamiento[0]);
    r.y = SueloPantalla(desplazamiento[1]);
    r.ancho = TechoPantalla(desplazamiento[0] + tamanoVisible[0]) - r.x;
    r.alto = TechoPantalla(desplazamiento[1] + tamanoVisible[1]) - r.y;
    return r;
}

GERect GERender3D::GetRectFondo() const
{
    if (!escenario) return {0, 0, 0, 0};
    if (escenario->GetTipo() == 2) {
        CapaFondoRender* capa = vistaModo2 != kSinVista ? escenario->GetCapaVistaModo2(vistaModo2) : capaPropia;
        return capa && capa->GetImagen() ? capa->GetRect() : GERect{0, 0, 0, 0};
    }
    if (perspectiva) {
        if (!escaner || !vistaCamara) return {0, 0, 0, 0};
        uint32_t w = 0, h = 0;
        const int32_t numero = escenario->GetNumero();
        if (!escaner->GetTamanoImagen(w, h, numero, vistaCamara->indice, zoom)) return {0, 0, 0, 0};
        // The level's pixels in the view's units.
        const float e = cargador->GetEscalaNivel(numero, vistaCamara->indice,
                                                 cargador->GetMejorNivel(numero, vistaCamara->indice, zoom));
        if (e <= 0.0f) return {0, 0, 0, 0};
        return {0, 0, Redondea(static_cast<float>(w) / e), Redondea(static_cast<float>(h) / e)};
    }
    if (vistaCamara && (vistaCamara->flags & GEVistaFondo::COLOCADA) && vistaCamara->imagen &&
        vistaCamara->imagen->GetAncho() > 0)
        return {0, 0, vistaCamara->imagen->GetAncho(), vistaCamara->imagen->GetAlto()};
    return {0, 0, 0, 0};
}

bool GERender3D::IsVistaLista() const
{
    if (!escenario) return false;
    if (escenario->GetTipo() == 1) return escaner && escaner->IsCreada();
    return escenario->GetTipo() == 2 && capaPropia && capaPropia->GetImagen() != nullptr;
}

bool GERender3D::IsPerspectivaLista() const
{
    if (!escenario) return false;
    if (!perspectiva) return true;
    return escaner && escaner->IsCompleta();
}

bool GERender3D::PideBloques(int32_t nivel)
{
    if (!escenario) return false;
    if (!perspectiva) return true;
    return escaner && nivel >= 0 && escaner->TieneNivel(static_cast<uint32_t>(nivel));
}

void GERender3D::AvisaCambioBloque(int32_t a, int32_t b, int32_t columna, int32_t fila)
{
    if (perspectiva && escaner) escaner->LiberaBloque(a, b, columna, fila);
}

int32_t GERender3D::NivelDetalle(float z)
{
    if (z < 0.33f) return 2;
    if (z < 0.66f) return 1;
    return 0;
}

int32_t GERender3D::NivelFiltroModelo(uint32_t f)
{
    static constexpr int32_t kNiveles[4] = {0, 3, 2, 1};
    return kNiveles[f & FLAG_ORIENTACION_MODELO];
}

int32_t GERender3D::ModoMalla(uint32_t f)
{
    static constexpr int32_t kModos[4] = {0, 4, 3, 2};
    return kModos[(f & FLAG_MODO_MALLA) >> 2];
}

void GERender3D::AjustaEstadoMalla()
{
    estadoMalla.nivelFiltro = ModoMalla(flags);
    estadoMalla.flag1 = (flags & FLAG_MALLA_1) ? 1 : 0;
    estadoMalla.flag2 = (flags & FLAG_MALLA_2) ? 1 : 0;
}

int32_t GERender3D::IndiceVista() const { return vistaCamara ? vistaCamara->indice : 0; }

bool GERender3D::Salpica(int32_t /*numero*/, const float punto[2], const GETransformacion& vista)
{
    return escenario && escenario->Salpica(punto, vista);
}
