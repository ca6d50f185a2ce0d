#include "EngineGrafico/Escena/RenderEscenario3D.h"

#include <new>

#include "EngineGrafico/Escena/GEEscenario3D.h"

namespace {

// The lighting variant that draws the lights' list.
constexpr int32_t kVarianteNoche = 1;

void Recoge(CLista<GEObjetoGrafico*>& lista, std::vector<GEObjetoGrafico*>& destino)
{
    destino.clear();
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
        destino.push_back(CLista<GEObjetoGrafico*>::Valor(n));
}

}  // namespace

// ---- CapaFondoVista ----

const GEImagen* CapaFondoVista::GetImagen() const
{
    return capa && capa->IsCreada() ? capa->imagenes[GECapaFondo::IMAGEN_COLOR].get() : nullptr;
}

GEImagen* CapaFondoVista::GetImagenEscribible()
{
    GEImagen* im = capa && capa->IsCreada() ? capa->imagenes[GECapaFondo::IMAGEN_COLOR].get() : nullptr;
    return im && im->GetTipo() == GEImagen::TIPO_BITMAP && im->BytesPixel() == 2 && im->GetDatos() ? im : nullptr;
}

GERect CapaFondoVista::GetRect() const { return capa && capa->IsCreada() ? capa->rectCapa : GERect{0, 0, 0, 0}; }

bool CapaFondoVista::PideReconstruccion() const { return (reconstruir && *reconstruir) || !GetImagen(); }

bool CapaFondoVista::TieneProfundidad() const
{
    return capa && capa->IsCreada() && capa->imagenes[GECapaFondo::IMAGEN_PROFUNDIDAD] != nullptr;
}

float CapaFondoVista::GetCerca() const { return capa ? capa->alturaMinima : 0.0f; }

float CapaFondoVista::GetLejos() const { return capa ? capa->lejos : 0.0f; }

float CapaFondoVista::GetEscalaProfundidad() const { return capa ? capa->escalaProfundidad : 0.0f; }

GEMascaraOclusion* CapaFondoVista::GetOclusor(const GERect& rect, int32_t desplazamientoVertical, uint16_t profundidad)
{
    if (capa == nullptr) return nullptr;
    float caliente[2] = {capa->puntoCaliente[0], capa->puntoCaliente[1]};
    if (render != nullptr)
        for (int32_t k = 0; k < 2; ++k) capa->puntoCaliente[k] -= render->origen[k] * render->escalaModelo;
    GEMascaraOclusion* m = capa->GetOclusor(rect, desplazamientoVertical, profundidad);
    capa->puntoCaliente[0] = caliente[0];
    capa->puntoCaliente[1] = caliente[1];
    return m;
}

// ---- EscenarioVista3D ----

int32_t EscenarioVista3D::GetTipo() const { return int32_t(escenario.GetTipo()); }

int32_t EscenarioVista3D::GetNumero() const { return escenario.numero; }

bool EscenarioVista3D::IsNoche() const { return escenario.varianteLuz == kVarianteNoche; }

uint32_t EscenarioVista3D::GetObjetos(int32_t lista, GEObjetoGrafico* const** objetos)
{
    *objetos = nullptr;
    if (lista < 0 || lista >= NUM_LISTAS) return 0;
    CLista<GEObjetoGrafico*>* fuente = nullptr;
    switch (lista) {
    case LUCES: fuente = &escenario.objetosLuces; break;
    case TEMPORALES: fuente = &escenario.objetosTick; break;
    default: fuente = escenario.GetCapa(lista); break;
    }
    std::vector<GEObjetoGrafico*>& v = listas[lista];
    Recoge(*fuente, v);
    *objetos = v.data();
    return uint32_t(v.size());
}

int32_t EscenarioVista3D::GetNumSubescenarios() const
{
    return int32_t(const_cast<GEEscenario3D&>(escenario).GetSubescenarios().GetCuenta());
}

SubescenarioRender* EscenarioVista3D::GetSubescenario(int32_t i)
{
    CLista<SubescenarioVista*>& lista = escenario.GetSubescenarios();
    int32_t k = 0;
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente, ++k) {
        if (k != i) continue;
        SubescenarioVista* s = CLista<SubescenarioVista*>::Valor(n);
        if (s == nullptr || s->escenario == nullptr) return nullptr;
        // One wrapper per linked record, made the first time it is asked for.
        for (const auto& w : subescenarios)
            if (w->Es(s)) return w.get();
        subescenarios.push_back(std::make_unique<SubescenarioVista3D>(escenario, *s));
        return subescenarios.back().get();
    }
    return nullptr;
}

bool SubescenarioVista3D::GetIntervalo(int32_t* desde, int32_t* hasta) const
{
    const ServiciosEscenario3D& s = padre.servicios;
    return s.areaIntervalo != nullptr && s.areaIntervalo(s.datosArea, sub.area, desde, hasta);
}

bool SubescenarioVista3D::ContienePunto(const float punto[3], int32_t vista, const GETransformacion& proyeccion) const
{
    const ServiciosEscenario3D& s = padre.servicios;
    return s.areaContiene != nullptr && s.areaContiene(s.datosArea, sub.area, punto, vista, proyeccion);
}

uint32_t SubescenarioVista3D::GetObjetos(int32_t lista, GEObjetoGrafico* const** objetos)
{
    *objetos = nullptr;
    if (lista < 0 || lista >= EscenarioRender::NUM_LISTAS || sub.escenario == nullptr) return 0;
    GEEscenario3D& e = *sub.escenario;
    CLista<GEObjetoGrafico*>* fuente = lista == EscenarioRender::LUCES        ? &e.objetosLuces
                                       : lista == EscenarioRender::TEMPORALES ? &e.objetosTick
                                                                              : e.GetCapa(lista);
    std::vector<GEObjetoGrafico*>& v = listas[lista];
    Recoge(*fuente, v);
    *objetos = v.data();
    return uint32_t(v.size());
}

void EscenarioVista3D::PreparaVista(int32_t vista) { escenario.PreparaElementosVista(vista); }

OcluidorEscenario* EscenarioVista3D::GetOcluidor(int32_t indice) { return escenario.GetVistas().GetOcluidor(indice); }

int32_t EscenarioVista3D::GetNumOcluidores() const { return escenario.GetVistas().GetNumOcluidores(); }

GEBloquesVista* EscenarioVista3D::GetBloques() { return &escenario.GetVistas().bloques; }

GEMarcas* EscenarioVista3D::GetMarcas() { return &escenario.GetMarcas(); }

uint32_t EscenarioVista3D::GetColorRelleno() const { return escenario.colorFondo; }

const GEDatosClima* EscenarioVista3D::GetLluvia() const
{
    return escenario.lluvia && escenario.clima ? escenario.clima->GetDatos() : nullptr;
}

const GEDatosClima* EscenarioVista3D::GetNieve() const
{
    return escenario.nieve && escenario.clima ? escenario.clima->GetDatos() : nullptr;
}

CapaFondoRender* EscenarioVista3D::PintaFondo3D(const GERect& rect, float escala, float escalaInversa, bool vacio)
{
    if (escenario.PintaFondo3D(render.GetTransformacion(), rect, vacio, capaPropia, escala, escalaInversa) != 0)
        capaPropia.Libera();
    return capaPropia.IsCreada() ? &vistaPropia : nullptr;
}

CapaFondoRender* EscenarioVista3D::GetCapaVistaModo2(int32_t vista)
{
    GEVistaModo2* v = escenario.GetVistaModo2(vista);
    if (v == nullptr) return nullptr;
    vistaModo2 = CapaFondoVista(&v->capa, &v->reconstruir, &render);
    return &vistaModo2;
}

void EscenarioVista3D::ReconstruyeCapaVistaModo2(int32_t vista, const GERect& rect)
{
    if (GEVistaModo2* v = escenario.GetVistaModo2(vista)) v->Reconstruye(rect, render.escalaModelo, false);
}

bool EscenarioVista3D::IsDeformacionAgua() const { return escenario.deformacionAgua != 0; }

float EscenarioVista3D::GetTiempoAgua() const { return escenario.tiempoAgua; }

const GEFiltroColor* EscenarioVista3D::GetFiltroColor() const { return escenario.filtroColor; }

const uint16_t* EscenarioVista3D::GetColoresNoche() const
{
    return escenario.GetColoresNoche().empty() ? nullptr : escenario.GetColoresNoche().data();
}

GEGestorCargaBase* EscenarioVista3D::GetCargador()
{
    return escenario.GetTipo() == GEEscenario3D::TIPO_MODELO ? nullptr : escenario.cargador;
}

// ---- RenderEscenario3D ----

RenderEscenario3D::~RenderEscenario3D() { Libera(); }

int32_t RenderEscenario3D::Inicializa(GEEscenario3D* e)
{
    Libera();
    if (e == nullptr) return 1;
    vista.reset(new (std::nothrow) EscenarioVista3D(*e, render));
    if (!vista) return 1;
    escenario = e;
    return render.Inicializa(vista.get());
}

void RenderEscenario3D::Libera()
{
    render.Libera();
    vista.reset();
    escenario = nullptr;
}

const void* RenderEscenario3D::GetVistaActual() const
{
    if (render.GetVistaModo2() != GERender3D::kSinVista && escenario != nullptr)
        return escenario->GetVistaModo2(render.GetVistaModo2());
    return render.GetVistaCamara();
}

RenderEscenario* CreaRenderEscenario3D(void*) { return new (std::nothrow) RenderEscenario3D(); }
