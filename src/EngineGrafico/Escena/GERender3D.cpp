#include "EngineGrafico/Escena/GERender3D.h"

#include <cmath>

#include "EngineGrafico/Clima/GENieve.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"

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
    capaPropia = nullptr;
    lluvia.reset();
    nieve.reset();
    vistaCamara = nullptr;
    vistaModo2 = kSinVista;
    ocluidores.clear();
    escenario = nullptr;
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
        return;
    }
    if (escenario) escenario->PreparaVista(vista->indice);
    rotacion = vista->rotacion;
    inclinacion = vista->inclinacion;
    origen[0] = vista->origen[0];
    origen[1] = vista->origen[1];
    RehaceTransformacion();
    vistaCamara = vista;
}

void GERender3D::SetVistaModo2(int32_t vista, int32_t nuevaRotacion, int32_t nuevaInclinacion,
                               const float nuevoOrigen[2])
{
    SetVista(nuevaRotacion, nuevaInclinacion, nuevoOrigen);
    vistaModo2 = vista;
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
    if (vistaCamara && (vistaCamara->flags & GEVistaFondo::COLOCADA) && vistaCamara->imagen &&
        vistaCamara->imagen->GetAncho() > 0)
        return {0, 0, vistaCamara->imagen->GetAncho(), vistaCamara->imagen->GetAlto()};
    return {0, 0, 0, 0};
}

bool GERender3D::IsVistaLista() const
{
    return escenario && escenario->GetTipo() == 2 && capaPropia && capaPropia->GetImagen() != nullptr;
}

int32_t GERender3D::NivelDetalle(float z)
{
    if (z < 0.33f) return 2;
    if (z < 0.66f) return 1;
    return 0;
}

int32_t GERender3D::IndiceVista() const { return vistaCamara ? vistaCamara->indice : 0; }

bool GERender3D::Salpica(int32_t /*numero*/, const float punto[2], const GETransformacion& vista)
{
    return escenario && escenario->Salpica(punto, vista);
}
