#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/Bitmap.h"
#include "Juego/Mapa/Charco.h"
#include "Juego/Mapa/Escala.h"
#include "Juego/Mapa/Fachada.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/FormaFachada.h"
#include "Juego/Mapa/FormaLinea.h"
#include "Juego/Mapa/FormaPared.h"
#include "Juego/Mapa/FormaValla.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/LinExtru.h"
#include "Juego/Mapa/Linea.h"
#include "Juego/Mapa/Mampara.h"
#include "Juego/Mapa/Muro.h"
#include "Juego/Mapa/MuroEscalable.h"
#include "Juego/Mapa/Poliedro.h"
#include "Juego/Mapa/Poly3d.h"
#include "Juego/Mapa/ParedGolpeable.h"
#include "Juego/Mapa/PolySapelo.h"
#include "Juego/Mapa/Puertas.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"

// The shapes, collision volumes and wall kinds of the map, in table order. The shapes bound to
// map elements and owners come with those elements, the wall kinds with the walls.
namespace {

EntradaRegistro<FormaVolumen> s_formas[] = {
    Entrada<FormaVolumen, FormaVolumen>("Esfera"),  // the plain shape itself
    Entrada<Poly3d, FormaVolumen>("Poly3d"),          Entrada<PolySapelo, FormaVolumen>("PolySapelo"),
    Entrada<Bitmap, FormaVolumen>("Bitmap"),          Entrada<Poliedro, FormaVolumen>("Poliedro"),
    Entrada<FormaCilindro, FormaVolumen>("Cilindro"), Entrada<Escala, FormaVolumen>("Escala"),
    Entrada<Gancho, FormaVolumen>("Gancho"),          Entrada<FormaValla, FormaVolumen>("Valla"),
    Entrada<FormaPared, FormaVolumen>("Pared"),       Entrada<LinExtru, FormaVolumen>("LinExtru"),
    Entrada<Mampara, FormaVolumen>("Mampara"),        Entrada<Charco, FormaVolumen>("Charco"),
    Entrada<FormaFachada, FormaVolumen>("Fachada"),   Entrada<Puertas, FormaVolumen>("Puertas"),
    Entrada<FormaLinea, FormaVolumen>("Linea"),
};

EntradaRegistro<VolumenColision> s_volumenes[] = {
    Entrada<Cilindro, VolumenColision>("Cilindro"), Entrada<Punto, VolumenColision>("Punto"),
    Entrada<Poligono, VolumenColision>("Poligono"),  // starts with no outline
};

EntradaRegistro<Area> s_paredes[] = {
    Entrada<Area, Area>("Area"),  // the plain wall kind itself
    Entrada<Muro, Area>("Muro"),
    Entrada<MuroEncaramable, Area>("MuroEncaramable"),
    Entrada<MuroEscalable, Area>("MuroEscalable"),
    Entrada<Valla, Area>("Valla"),
    Entrada<Fachada, Area>("Fachada"),
    Entrada<Linea, Area>("Linea"),
    Entrada<ParedGolpeable, Area>("ParedGolpeable"),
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
