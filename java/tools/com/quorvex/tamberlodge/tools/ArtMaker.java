// Build-time tool: draws the sample interface art a list names (loading screens, HUD,
// popups) as flat shaded shapes, so the host's pictures read as what they stand for.
package com.quorvex.tamberlodge.tools;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.RadialGradientPaint;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Area;
import java.awt.geom.Ellipse2D;
import java.awt.geom.Path2D;
import java.awt.geom.Rectangle2D;
import java.awt.geom.RoundRectangle2D;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.regex.Pattern;
import javax.imageio.ImageIO;

public final class ArtMaker {
    private static final Pattern PATH = Pattern.compile("[a-z0-9_]+(/[a-z0-9_]+)*\\.(png|jpg)");
    private static final Pattern SIZE = Pattern.compile("[0-9]{1,4}");
    private static final Pattern COLOUR = Pattern.compile("[0-9a-fA-F]{6}");
    private static final List<String> SHAPES = List.of("backdrop", "room", "panel", "frame",
            "fill", "button", "round", "plus", "star", "halfstar", "starbg", "heart", "face",
            "ring", "glow", "figure", "body", "head", "shadow", "clear");

    private ArtMaker() {}

    /** One line of the list: a picture and how to draw it. */
    private record Art(String path, int width, int height, String shape, Color colour,
            boolean pressed, boolean small, List<double[]> grooves, List<double[]> dots,
            List<Color> dotColours, List<double[]> holes) {}

    public static void main(String[] args) throws IOException {
        if (args.length != 3) {
            System.err.println("usage: ArtMaker LIST OUT_DIR STAMP");
            System.exit(2);
        }
        System.setProperty("java.awt.headless", "true");
        Path list = Path.of(args[0]);
        Path out = Path.of(args[1]);
        List<Art> arts = read(list);
        for (Art art : arts) {
            write(out, art.path, draw(art, 1, false));
            if (art.pressed) write(out, suffixed(art.path, "_on"), draw(art, 1, true));
            if (art.small) {
                write(out, suffixed(art.path, "_320"), draw(art, 0.5, false));
                if (art.pressed) {
                    write(out, suffixed(art.path, "_on_320"), draw(art, 0.5, true));
                }
            }
        }
        Files.writeString(Path.of(args[2]), arts.size() + " pictures\n");
    }

    private static List<Art> read(Path list) throws IOException {
        List<String> lines = Files.readAllLines(list, StandardCharsets.UTF_8);
        List<Art> arts = new ArrayList<>();
        for (int i = 0; i < lines.size(); i++) {
            String line = lines.get(i).trim();
            if (line.isEmpty() || line.startsWith("#")) continue;
            String[] f = line.split("\\s+");
            Art art = f.length < 5 ? null : parse(f);
            if (art == null) {
                System.err.println(list + ":" + (i + 1)
                        + ": expected PATH WIDTH HEIGHT SHAPE RRGGBB [on] [small]"
                        + " [groove:X,Y,W,H] [dot:X,Y,R,RRGGBB] [hole:X,Y,R]");
                System.exit(1);
            }
            arts.add(art);
        }
        return arts;
    }

    private static Art parse(String[] f) {
        if (!PATH.matcher(f[0]).matches() || !SIZE.matcher(f[1]).matches()
                || !SIZE.matcher(f[2]).matches() || !SHAPES.contains(f[3])
                || !COLOUR.matcher(f[4]).matches()) {
            return null;
        }
        int width = Integer.parseInt(f[1]);
        int height = Integer.parseInt(f[2]);
        if (width < 1 || height < 1) return null;
        boolean pressed = false;
        boolean small = false;
        List<double[]> grooves = new ArrayList<>();
        List<double[]> dots = new ArrayList<>();
        List<Color> dotColours = new ArrayList<>();
        List<double[]> holes = new ArrayList<>();
        for (int k = 5; k < f.length; k++) {
            String option = f[k];
            if (option.equals("on")) {
                pressed = true;
            } else if (option.equals("small")) {
                small = true;
            } else if (option.startsWith("groove:")) {
                double[] g = numbers(option.substring(7), 4);
                if (g == null) return null;
                grooves.add(g);
            } else if (option.startsWith("hole:")) {
                double[] h = numbers(option.substring(5), 3);
                if (h == null) return null;
                holes.add(h);
            } else if (option.startsWith("dot:")) {
                String[] p = option.substring(4).split(",");
                if (p.length != 4 || !COLOUR.matcher(p[3]).matches()) return null;
                double[] d = numbers(p[0] + "," + p[1] + "," + p[2], 3);
                if (d == null) return null;
                dots.add(d);
                dotColours.add(new Color(Integer.parseInt(p[3], 16)));
            } else {
                return null;
            }
        }
        return new Art(f[0], width, height, f[3], new Color(Integer.parseInt(f[4], 16)), pressed,
                small, grooves, dots, dotColours, holes);
    }

    private static double[] numbers(String text, int count) {
        String[] p = text.split(",");
        if (p.length != count) return null;
        double[] v = new double[count];
        for (int i = 0; i < count; i++) {
            if (!p[i].matches("[0-9]{1,4}")) return null;
            v[i] = Integer.parseInt(p[i]);
        }
        return v;
    }

    private static String suffixed(String path, String suffix) {
        int dot = path.lastIndexOf('.');
        return path.substring(0, dot) + suffix + path.substring(dot);
    }

    private static void write(Path root, String path, BufferedImage image) throws IOException {
        Path file = root.resolve(path);
        Files.createDirectories(file.getParent());
        String format = path.endsWith(".jpg") ? "jpg" : "png";
        BufferedImage output = image;
        if (format.equals("jpg")) {
            output = new BufferedImage(image.getWidth(), image.getHeight(),
                    BufferedImage.TYPE_INT_RGB);
            Graphics2D g = output.createGraphics();
            g.drawImage(image, 0, 0, null);
            g.dispose();
        }
        Path temporary = file.resolveSibling(file.getFileName() + ".tmp");
        if (format.equals("jpg")) {
            writeJpeg(output, temporary);
        } else if (!ImageIO.write(output, format, temporary.toFile())) {
            throw new IOException("no png writer");
        }
        Files.move(temporary, file, java.nio.file.StandardCopyOption.REPLACE_EXISTING);
    }

    // Near-lossless, so flat areas stay flat and snapshots of them pack small.
    private static void writeJpeg(BufferedImage image, Path file) throws IOException {
        javax.imageio.ImageWriter writer = ImageIO.getImageWritersByFormatName("jpg").next();
        javax.imageio.ImageWriteParam param = writer.getDefaultWriteParam();
        param.setCompressionMode(javax.imageio.ImageWriteParam.MODE_EXPLICIT);
        param.setCompressionQuality(0.97f);
        try (javax.imageio.stream.ImageOutputStream out =
                        ImageIO.createImageOutputStream(file.toFile())) {
            writer.setOutput(out);
            writer.write(null, new javax.imageio.IIOImage(image, null, null), param);
        } finally {
            writer.dispose();
        }
    }

    // ---- drawing ----------------------------------------------------------------------

    private static BufferedImage draw(Art art, double scale, boolean pressed) {
        int w = Math.max(1, (int) Math.round(art.width * scale));
        int h = Math.max(1, (int) Math.round(art.height * scale));
        BufferedImage image = new BufferedImage(w, h, BufferedImage.TYPE_INT_ARGB);
        Graphics2D g = image.createGraphics();
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_RENDERING, RenderingHints.VALUE_RENDER_QUALITY);
        g.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
        g.scale((double) w / art.width, (double) h / art.height);
        Color c = pressed ? shade(art.colour, 0.75) : art.colour;
        double W = art.width;
        double H = art.height;
        switch (art.shape) {
            case "backdrop" -> backdrop(g, W, H, c);
            case "room" -> room(g, W, H, c);
            case "panel" -> panel(g, W, H, c);
            case "frame" -> frame(g, W, H, c);
            case "fill" -> fill(g, W, H, c);
            case "button" -> button(g, W, H, c);
            case "round" -> round(g, 0, 0, W, H, c);
            case "plus" -> plus(g, W, H, c);
            case "star" -> star(g, W, H, c, false);
            case "halfstar" -> star(g, W, H, c, true);
            case "starbg" -> starHole(g, W, H, c);
            case "heart" -> heart(g, W, H, c);
            case "face" -> face(g, W, H, c);
            case "ring" -> ring(g, W, H, c);
            case "glow" -> glow(g, W, H, c);
            case "figure" -> {
                body(g, W, H, c);
                head(g, W, H, new Color(0xf4f4f4));
            }
            case "body" -> body(g, W, H, c);
            case "head" -> head(g, W, H, c);
            case "shadow" -> shadow(g, W, H);
            default -> {}  // "clear": nothing drawn
        }
        for (double[] hole : art.holes) hole(g, hole[0], hole[1], hole[2], c);
        for (double[] groove : art.grooves) groove(g, groove[0], groove[1], groove[2], groove[3]);
        for (int i = 0; i < art.dots.size(); i++) {
            double[] d = art.dots.get(i);
            round(g, d[0] - d[2], d[1] - d[2], 2 * d[2], 2 * d[2], art.dotColours.get(i));
        }
        g.dispose();
        return image;
    }

    private static Color shade(Color c, double f) {
        return new Color(clamp(c.getRed() * f), clamp(c.getGreen() * f), clamp(c.getBlue() * f),
                c.getAlpha());
    }

    private static Color tint(Color c, double f) {
        return new Color(clamp(c.getRed() + (255 - c.getRed()) * f),
                clamp(c.getGreen() + (255 - c.getGreen()) * f),
                clamp(c.getBlue() + (255 - c.getBlue()) * f), c.getAlpha());
    }

    private static Color alpha(Color c, int a) {
        return new Color(c.getRed(), c.getGreen(), c.getBlue(), a);
    }

    private static int clamp(double v) {
        return (int) Math.max(0, Math.min(255, Math.round(v)));
    }

    private static void vertical(Graphics2D g, Shape s, double top, double bottom, Color a,
            Color b) {
        g.setPaint(new GradientPaint(0, (float) top, a, 0, (float) bottom, b));
        g.fill(s);
    }

    /** A loading screen: a warm gradient, a soft glow and a darker band for the bar. */
    private static void backdrop(Graphics2D g, double w, double h, Color c) {
        vertical(g, new Rectangle2D.Double(0, 0, w, h), 0, h, tint(c, 0.45), shade(c, 0.8));
        // Diagonal stripes, faint, like wrapping paper.
        g.setColor(alpha(Color.WHITE, 22));
        double step = Math.max(w, h) / 12;
        for (double x = -h; x < w; x += step) {
            Path2D.Double stripe = new Path2D.Double();
            stripe.moveTo(x, h);
            stripe.lineTo(x + step / 2, h);
            stripe.lineTo(x + step / 2 + h, 0);
            stripe.lineTo(x + h, 0);
            stripe.closePath();
            g.fill(stripe);
        }
        double r = Math.min(w, h) * 0.42;
        g.setPaint(new RadialGradientPaint((float) (w / 2), (float) (h * 0.45), (float) r,
                new float[] {0, 1}, new Color[] {alpha(Color.WHITE, 150), alpha(Color.WHITE, 0)}));
        g.fill(new Ellipse2D.Double(w / 2 - r, h * 0.45 - r, 2 * r, 2 * r));
        // A round cake in the middle: plate, body, icing, cherry.
        double cw = Math.min(w, h) * 0.36;
        double cx = w / 2;
        double cy = h * 0.48;
        g.setColor(alpha(shade(c, 0.5), 90));
        g.fill(new Ellipse2D.Double(cx - cw * 0.7, cy + cw * 0.28, cw * 1.4, cw * 0.3));
        Area body = new Area(new Rectangle2D.Double(cx - cw / 2, cy - cw * 0.1, cw, cw * 0.45));
        body.add(new Area(new Ellipse2D.Double(cx - cw / 2, cy + cw * 0.2, cw, cw * 0.25)));
        vertical(g, body, cy - cw * 0.1, cy + cw * 0.45, new Color(0xf3d2a2),
                new Color(0xc98f55));
        vertical(g, new Ellipse2D.Double(cx - cw / 2, cy - cw * 0.22, cw, cw * 0.25),
                cy - cw * 0.22, cy + cw * 0.03, Color.WHITE, new Color(0xffd6e4));
        round(g, cx - cw * 0.07, cy - cw * 0.34, cw * 0.14, cw * 0.14, new Color(0xd8243c));
        vertical(g, new Rectangle2D.Double(0, h * 0.82, w, h * 0.18), h * 0.82, h,
                alpha(shade(c, 0.4), 0), alpha(shade(c, 0.4), 170));
    }

    /** The shop floor: a wall band and a checkered floor in perspective diamonds. */
    private static void room(Graphics2D g, double w, double h, Color c) {
        vertical(g, new Rectangle2D.Double(0, 0, w, h), 0, h, shade(c, 0.9), shade(c, 0.7));
        double tile = w / 9;
        Color light = tint(c, 0.35);
        Color dark = shade(c, 0.85);
        for (int row = -20; row < 40; row++) {
            for (int col = -20; col < 40; col++) {
                double x = (col - row) * tile / 2 + w / 2;
                double y = (col + row) * tile / 4 + h * 0.15;
                Path2D.Double d = new Path2D.Double();
                d.moveTo(x, y);
                d.lineTo(x + tile / 2, y + tile / 4);
                d.lineTo(x, y + tile / 2);
                d.lineTo(x - tile / 2, y + tile / 4);
                d.closePath();
                g.setColor(((row + col) & 1) == 0 ? light : dark);
                g.fill(d);
            }
        }
        Path2D.Double walls = new Path2D.Double();
        walls.moveTo(0, 0);
        walls.lineTo(w, 0);
        walls.lineTo(w, h * 0.15 + w / 4 - tile * 2);
        walls.lineTo(w / 2, h * 0.15);
        walls.lineTo(0, h * 0.15 + w / 4 - tile * 2);
        walls.closePath();
        vertical(g, walls, 0, h * 0.3, new Color(0xf6e7d0), new Color(0xe2c9a6));
        g.setColor(new Color(0x9b6a3c));
        g.setStroke(new BasicStroke((float) (tile / 8)));
        g.draw(new Line(0, h * 0.15 + w / 4 - tile * 2, w / 2, h * 0.15));
        g.draw(new Line(w / 2, h * 0.15, w, h * 0.15 + w / 4 - tile * 2));
    }

    private static final class Line extends java.awt.geom.Line2D.Double {
        private static final long serialVersionUID = 1L;

        Line(double x1, double y1, double x2, double y2) {
            super(x1, y1, x2, y2);
        }
    }

    private static RoundRectangle2D rounded(double x, double y, double w, double h, double r) {
        return new RoundRectangle2D.Double(x, y, w, h, 2 * r, 2 * r);
    }

    /** A card: rounded, lit from the top, with a darker rim and an inner light line. */
    private static void panel(Graphics2D g, double w, double h, Color c) {
        double r = Math.min(Math.min(w, h) * 0.18, 24);
        double rim = Math.max(1.5, Math.min(w, h) * 0.04);
        g.setColor(shade(c, 0.55));
        g.fill(rounded(0, 0, w, h, r));
        vertical(g, rounded(rim, rim, w - 2 * rim, h - 2 * rim, r - rim / 2), 0, h, tint(c, 0.35),
                c);
        g.setColor(alpha(Color.WHITE, 110));
        g.setStroke(new BasicStroke((float) Math.max(1, rim / 2)));
        g.draw(rounded(rim * 1.8, rim * 1.8, w - 3.6 * rim, h - 3.6 * rim, r - rim));
    }

    /** A bar's frame: a light pill around a dark well. */
    private static void frame(Graphics2D g, double w, double h, Color c) {
        g.setColor(shade(c, 0.6));
        g.fill(rounded(0, 0, w, h, h / 2));
        vertical(g, rounded(1.5, 1.5, w - 3, h - 3, h / 2 - 1.5), 0, h, tint(c, 0.5), c);
        double inset = h * 0.2;
        vertical(g, rounded(inset, inset, w - 2 * inset, h - 2 * inset, h / 2 - inset), inset,
                h - inset, new Color(0x2a1a12), new Color(0x4a3426));
    }

    /** A bar's fill: a bright pill with a highlight along the top. */
    private static void fill(Graphics2D g, double w, double h, Color c) {
        double r = Math.min(w, h) / 2;
        vertical(g, rounded(0, 0, w, h, r), 0, h, tint(c, 0.3), shade(c, 0.8));
        g.setColor(alpha(Color.WHITE, 120));
        g.fill(rounded(r * 0.6, h * 0.12, w - r * 1.2, h * 0.3, h * 0.15));
    }

    /** A push button: rounded, a rim, a glossy upper half. */
    private static void button(Graphics2D g, double w, double h, Color c) {
        double r = Math.min(w, h) * 0.3;
        g.setColor(shade(c, 0.5));
        g.fill(rounded(0, h * 0.04, w, h * 0.96, r));
        vertical(g, rounded(0, 0, w, h * 0.92, r), 0, h, tint(c, 0.25), shade(c, 0.85));
        g.setColor(alpha(Color.WHITE, 90));
        g.fill(rounded(w * 0.1, h * 0.06, w * 0.8, h * 0.36, r * 0.7));
    }

    /** A shaded disc with a rim. */
    private static void round(Graphics2D g, double x, double y, double w, double h, Color c) {
        g.setColor(shade(c, 0.55));
        g.fill(new Ellipse2D.Double(x, y, w, h));
        double rim = Math.max(1, Math.min(w, h) * 0.07);
        g.setPaint(new RadialGradientPaint((float) (x + w * 0.4), (float) (y + h * 0.35),
                (float) (Math.max(w, h) * 0.6), new float[] {0, 1},
                new Color[] {tint(c, 0.5), c}));
        g.fill(new Ellipse2D.Double(x + rim, y + rim, w - 2 * rim, h - 2 * rim));
    }

    private static void plus(Graphics2D g, double w, double h, Color c) {
        round(g, 0, 0, w, h, c);
        g.setColor(Color.WHITE);
        double t = Math.min(w, h) * 0.16;
        g.fill(rounded(w * 0.24, h / 2 - t / 2, w * 0.52, t, t / 2));
        g.fill(rounded(w / 2 - t / 2, h * 0.24, t, h * 0.52, t / 2));
    }

    private static Path2D.Double starPath(double w, double h, double inset) {
        Path2D.Double p = new Path2D.Double();
        double cx = w / 2;
        double cy = h * 0.53;
        double outer = Math.min(w, h) / 2 - inset;
        double inner = outer * 0.45;
        for (int i = 0; i < 10; i++) {
            double a = -Math.PI / 2 + i * Math.PI / 5;
            double r = (i & 1) == 0 ? outer : inner;
            double x = cx + r * Math.cos(a);
            double y = cy + r * Math.sin(a);
            if (i == 0) p.moveTo(x, y);
            else p.lineTo(x, y);
        }
        p.closePath();
        return p;
    }

    private static void star(Graphics2D g, double w, double h, Color c, boolean half) {
        Area star = new Area(starPath(w, h, 1));
        if (half) star.intersect(new Area(new Rectangle2D.Double(0, 0, w / 2, h)));
        vertical(g, star, 0, h, tint(c, 0.4), shade(c, 0.85));
        g.setColor(shade(c, 0.6));
        g.setStroke(new BasicStroke((float) Math.max(1, w * 0.05)));
        g.draw(star);
    }

    private static void starHole(Graphics2D g, double w, double h, Color c) {
        Shape star = starPath(w, h, 1);
        g.setColor(alpha(shade(c, 0.5), 200));
        g.fill(star);
        g.setColor(shade(c, 0.35));
        g.setStroke(new BasicStroke((float) Math.max(1, w * 0.05)));
        g.draw(star);
    }

    private static void heart(Graphics2D g, double w, double h, Color c) {
        Path2D.Double p = new Path2D.Double();
        p.moveTo(w / 2, h * 0.95);
        p.curveTo(w * 0.05, h * 0.6, -w * 0.05, h * 0.15, w * 0.28, h * 0.08);
        p.curveTo(w * 0.42, h * 0.04, w * 0.5, h * 0.18, w / 2, h * 0.25);
        p.curveTo(w * 0.5, h * 0.18, w * 0.58, h * 0.04, w * 0.72, h * 0.08);
        p.curveTo(w * 1.05, h * 0.15, w * 0.95, h * 0.6, w / 2, h * 0.95);
        p.closePath();
        vertical(g, p, 0, h, tint(c, 0.35), shade(c, 0.8));
        g.setColor(alpha(Color.WHITE, 130));
        g.fill(new Ellipse2D.Double(w * 0.22, h * 0.16, w * 0.18, h * 0.14));
    }

    /** A profile picture: a head and shoulders on a plain ground. */
    private static void face(Graphics2D g, double w, double h, Color c) {
        vertical(g, new Rectangle2D.Double(0, 0, w, h), 0, h, tint(c, 0.4), c);
        g.setColor(new Color(0x6b4a3a));
        g.fill(new Ellipse2D.Double(w * 0.18, h * 0.62, w * 0.64, h * 0.6));
        g.setColor(new Color(0xf2c9a5));
        g.fill(new Ellipse2D.Double(w * 0.3, h * 0.18, w * 0.4, h * 0.44));
        g.setColor(new Color(0x5a3a28));
        g.fill(new Ellipse2D.Double(w * 0.28, h * 0.12, w * 0.44, h * 0.22));
    }

    /** A picture frame: a rounded rim with nothing inside. */
    private static void ring(Graphics2D g, double w, double h, Color c) {
        double r = Math.min(w, h) * 0.16;
        double t = Math.max(2, Math.min(w, h) * 0.09);
        Area rim = new Area(rounded(0, 0, w, h, r));
        rim.subtract(new Area(rounded(t, t, w - 2 * t, h - 2 * t, r - t / 2)));
        vertical(g, rim, 0, h, tint(c, 0.3), shade(c, 0.8));
    }

    private static void glow(Graphics2D g, double w, double h, Color c) {
        g.setPaint(new RadialGradientPaint((float) (w / 2), (float) (h / 2),
                (float) (Math.min(w, h) / 2), new float[] {0, 1},
                new Color[] {alpha(tint(c, 0.5), 220), alpha(c, 0)}));
        g.fill(new Ellipse2D.Double(0, 0, w, h));
    }

    /** A standing figure's body below the head's place: shoulders, apron and legs. */
    private static void body(Graphics2D g, double w, double h, Color c) {
        g.setColor(new Color(0x3a2a22));
        g.fill(rounded(w * 0.32, h * 0.72, w * 0.14, h * 0.26, w * 0.05));
        g.fill(rounded(w * 0.54, h * 0.72, w * 0.14, h * 0.26, w * 0.05));
        vertical(g, rounded(w * 0.2, h * 0.34, w * 0.6, h * 0.44, w * 0.16), h * 0.34, h * 0.78,
                tint(c, 0.3), shade(c, 0.8));
        g.setColor(alpha(Color.WHITE, 150));
        g.fill(rounded(w * 0.34, h * 0.46, w * 0.32, h * 0.28, w * 0.06));
    }

    /** A head with its hair, at the top of a picture the body's size. */
    private static void head(Graphics2D g, double w, double h, Color c) {
        g.setColor(new Color(0xf2c9a5));
        g.fill(new Ellipse2D.Double(w * 0.3, h * 0.1, w * 0.4, h * 0.26));
        vertical(g, new Ellipse2D.Double(w * 0.27, h * 0.04, w * 0.46, h * 0.16), h * 0.04,
                h * 0.2, tint(c, 0.3), shade(c, 0.8));
    }

    /** The soft dark patch under a figure's feet. */
    private static void shadow(Graphics2D g, double w, double h) {
        g.setPaint(new RadialGradientPaint((float) (w / 2), (float) (h / 2),
                (float) (Math.max(w, h) / 2), new float[] {0, 1},
                new Color[] {new Color(0, 0, 0, 70), new Color(0, 0, 0, 0)}));
        g.fill(new Ellipse2D.Double(0, 0, w, h));
    }

    /** A round window with a rim: what lies below the picture shows through. */
    private static void hole(Graphics2D g, double x, double y, double r, Color c) {
        g.setColor(shade(c, 0.55));
        g.fill(new Ellipse2D.Double(x - r - 2, y - r - 2, 2 * r + 4, 2 * r + 4));
        java.awt.Composite before = g.getComposite();
        g.setComposite(java.awt.AlphaComposite.Clear);
        g.fill(new Ellipse2D.Double(x - r, y - r, 2 * r, 2 * r));
        g.setComposite(before);
    }

    /** A dark well a bar fills, or a figure sits in. */
    private static void groove(Graphics2D g, double x, double y, double w, double h) {
        double r = Math.min(w, h) / 2;
        g.setColor(new Color(0x3b2418));
        g.fill(rounded(x, y, w, h, r));
        vertical(g, rounded(x + 1.5, y + 1.5, w - 3, h - 3, r - 1.5), y, y + h,
                new Color(0x20130c), new Color(0x5a3a28));
    }
}
