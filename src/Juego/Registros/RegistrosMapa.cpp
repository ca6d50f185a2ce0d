#include "Juego/Registros/Registros.h"

// The shapes, collision volumes and wall kinds of the map, in table order. Their classes come
// with the map geometry (the two wall kinds "MuroEscalable" and "Valla" with the weapons and
// their effects, "ParedGolpeable" with the animation); until then every row is only a name.
namespace {

EntradaRegistro<FormaVolumen> s_formas[] = {
    EntradaPendiente<FormaVolumen>("Esfera"),  // the plain shape itself
    EntradaPendiente<FormaVolumen>("Poly3d"),   EntradaPendiente<FormaVolumen>("PolySapelo"),
    EntradaPendiente<FormaVolumen>("Bitmap"),   EntradaPendiente<FormaVolumen>("Poliedro"),
    EntradaPendiente<FormaVolumen>("Cilindro"),  // FormaCilindro
    EntradaPendiente<FormaVolumen>("Escala"),   EntradaPendiente<FormaVolumen>("Gancho"),
    EntradaPendiente<FormaVolumen>("Valla"),  // FormaValla
    EntradaPendiente<FormaVolumen>("Pared"),  // FormaPared
    EntradaPendiente<FormaVolumen>("LinExtru"), EntradaPendiente<FormaVolumen>("Mampara"),
    EntradaPendiente<FormaVolumen>("Charco"),
    EntradaPendiente<FormaVolumen>("Fachada"),  // FormaFachada
    EntradaPendiente<FormaVolumen>("Puertas"),
    EntradaPendiente<FormaVolumen>("Linea"),  // FormaLinea
};

EntradaRegistro<VolumenColision> s_volumenes[] = {
    EntradaPendiente<VolumenColision>("Cilindro"), EntradaPendiente<VolumenColision>("Punto"),
    EntradaPendiente<VolumenColision>("Poligono"),  // starts with no outline
};

EntradaRegistro<Area> s_paredes[] = {
    EntradaPendiente<Area>("Area"),  // the plain wall kind itself
    EntradaPendiente<Area>("Muro"),          EntradaPendiente<Area>("MuroEncaramable"),
    EntradaPendiente<Area>("MuroEscalable"), EntradaPendiente<Area>("Valla"),
    EntradaPendiente<Area>("Fachada"),  // the facade wall object
    EntradaPendiente<Area>("Linea"),         EntradaPendiente<Area>("ParedGolpeable"),
};

}  // namespace

RegistroClases<FormaVolumen>& RegistroFormasVolumen::Registro()
{
    static RegistroClases<FormaVolumen> registro(s_formas);
    return registro;
}

RegistroClases<VolumenColision>& RegistroVolumenesColision::Registro()
{
    static RegistroClases<VolumenColision> registro(s_volumenes);
    return registro;
}

RegistroClases<Area>& RegistroTiposPared::Registro()
{
    static RegistroClases<Area> registro(s_paredes);
    return registro;
}
