#include "Juego/Escenarios/VistaEscenarioGrafica.h"

#include "EngineGrafico/Escena/RenderEscenario3D.h"
#include "Juego/Escenarios/VisibilidadAdicional.h"

namespace {

// A point seen through the drawing renderer's projection.
class ProyeccionRender : public ProyeccionVista {
public:
    explicit ProyeccionRender(const GETransformacion& t) : t(t) {}
    Punto2D Proyecta(const Vector3D& p) const override
    {
        const float q[3] = {p.x, p.y, p.z};
        float s[2];
        t.Proyecta(s, q);
        return {s[0], s[1]};
    }

private:
    const GETransformacion& t;
};

// The area of a linked view is its visibility record: a point shows when the record lets it (a
// view linked without a record shows everything it holds).
bool ContieneVisibilidad(void*, const void* area, const float punto[3], int32_t vista, const GETransformacion& t)
{
    if (area == nullptr) return true;
    return static_cast<const VisibilidadAdicional*>(area)->IsVisible({punto[0], punto[1], punto[2]},
                                                                     ProyeccionRender(t), vista);
}

bool IntervaloVisibilidad(void*, const void* area, int32_t* desde, int32_t* hasta)
{
    const auto* v = static_cast<const VisibilidadAdicional*>(area);
    if (v == nullptr || !v->tieneAngulos) return false;
    *desde = static_cast<int32_t>(v->anguloDesde);
    *hasta = static_cast<int32_t>(v->anguloHasta);
    return true;
}

}  // namespace

VistaEscenarioGrafica::VistaEscenarioGrafica(const ServiciosEscenario3D* servicios)
{
    if (servicios != nullptr) escenario.servicios = *servicios;
    // The viewers draw the scenario with the scene renderer unless the services name another.
    if (escenario.servicios.creaRender == nullptr) escenario.servicios.creaRender = &CreaRenderEscenario3D;
    // Linked views are drawn through their visibility records (AnadeAdicional hands them over).
    if (escenario.servicios.areaContiene == nullptr) escenario.servicios.areaContiene = &ContieneVisibilidad;
    if (escenario.servicios.areaIntervalo == nullptr) escenario.servicios.areaIntervalo = &IntervaloVisibilidad;
}

void VistaEscenarioGrafica::PreparaFotograma(int32_t tick)
{
    const void* vistas[GEEscenario3D::MAX_RANURAS] = {};
    int32_t cuenta = 0;
    escenario.AsignaVistas(vistas, cuenta);
    escenario.MarcaMovidos(tick);
}

VistaEscenario* CreaVistaEscenario(void* datos)
{
    return new VistaEscenarioGrafica(static_cast<const ServiciosEscenario3D*>(datos));
}

int32_t VistaEscenarioGrafica::Carga3D(int32_t indice, int32_t parametro)
{
    marcas.clear();
    return escenario.CargaModo2(indice, parametro);
}

int32_t VistaEscenarioGrafica::Carga(const char* imagen, int32_t indice, const char* agua, const char* paletaNocheAgua,
                                     const char* superBitmaps, GEGestorCargaBase* cargador, bool cargaMascaras)
{
    marcas.clear();
    return escenario.Carga(imagen, indice, agua, paletaNocheAgua, superBitmaps, cargador, cargaMascaras);
}

void VistaEscenarioGrafica::SetEstadoAnimFondo(int32_t vista, const char* malla, const float velocidad[2])
{
    if (velocidad != nullptr) escenario.SetDerivaAgua(vista, malla, velocidad[0], velocidad[1]);
}

void VistaEscenarioGrafica::GestionaVolumenes(uint32_t vistasMostradas, bool mascaras, bool volumenes, bool todos)
{
    if (escenario.GetTipo() == GEEscenario3D::TIPO_VISTAS)
        escenario.ActivaVistas(vistasMostradas, mascaras, volumenes, todos);
}

int32_t VistaEscenarioGrafica::GetNumVistas() const
{
    return escenario.GetTipo() == GEEscenario3D::TIPO_VISTAS ? int32_t(escenario.numVistas) : 0;
}

bool VistaEscenarioGrafica::GetVista(int32_t i, uint32_t& angulo, bool& excluida) const
{
    const GEVistaFondo* v = escenario.GetVista(i);
    if (v == nullptr) return false;
    angulo = uint32_t(v->rotacion);
    excluida = v->especial != 0;
    return true;
}

int32_t VistaEscenarioGrafica::BuscaBloque(const char* nombre) const
{
    return escenario.GetFondo3D().BuscaNodo(nombre);
}

void VistaEscenarioGrafica::SetMascarasBloques(uint64_t activos, uint64_t sinZBuffer)
{
    escenario.GetFondo3D().SetMascaraNodos(activos, sinZBuffer);
}

MarcaFondo VistaEscenarioGrafica::GetMarca(int32_t i) const
{
    return i >= 0 && size_t(i) < marcas.size() ? marcas[size_t(i)] : MarcaFondo{};
}

void VistaEscenarioGrafica::AnadeMarca(const MarcaFondo& marca)
{
    if (marcas.size() >= size_t(MAX_MARCAS)) marcas.pop_front();
    marcas.push_back(marca);
}

int32_t VistaEscenarioGrafica::BuscaElemento(const char* nombre) const
{
    return nombre != nullptr ? escenario.GetVistas().datos.BuscaPorNombre(nombre) : -1;
}

void VistaEscenarioGrafica::AnadeInteresado(int32_t elemento) { escenario.GetVistas().datos.ActivaEntrada(elemento); }

void VistaEscenarioGrafica::QuitaInteresado(int32_t elemento)
{
    escenario.GetVistas().datos.DesactivaEntrada(elemento);
}

void VistaEscenarioGrafica::AnadeAdicional(VistaEscenario* vista, const VisibilidadAdicional* visibilidad)
{
    auto* otra = dynamic_cast<VistaEscenarioGrafica*>(vista);
    if (otra != nullptr) escenario.AnadeSubescenario(&otra->escenario, visibilidad);
}

int32_t CapasEscenario3D::TrasladaObjeto(CapasVista& destino, GEObjetoGrafico* objeto)
{
    auto* otras = dynamic_cast<CapasEscenario3D*>(&destino);
    return otras != nullptr ? escenario.TrasladaObjeto(otras->escenario, objeto) : 1;
}
